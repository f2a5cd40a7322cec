// `LoadFile`: the reader chosen by the name, the boxes the player sees, and the canvas after a
// failure.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "core/core.h"
#include "gfx/gfx.h"
#include "platform/headless/scripted_answers.h"
#include "platform/files.h"
#include "platform/platform.h"
#include "picture_test_support.h"

namespace lume::gfx {
namespace {

using testing::RandomPicture;
using testing::SameCanvas;
using testing::SamePicture;

class PictureLoadTest : public testing::GameFolderTest {
 protected:
  void SetUp() override {
    GameFolderTest::SetUp();
    picture_ = RandomPicture(6, 4, 1);
    Canvas source;
    testing::FillRandom(source, 6, 4, 2);
    tim_ = WriteTim(source, 123);
    ASSERT_EQ(ReadTim(tim_, timCanvas_), TimStatus::Ok);
    bitmap_ = platform::EncodeBitmap(picture_);
    tic_ = WriteTic(bitmap_, DefaultTicKey);
  }
  // A canvas holding a picture of its own, to see whether a load changed it.
  void OldPicture(Canvas& canvas) { testing::FillRandom(canvas, 3, 3, 42); }
  bool StillOld(const Canvas& canvas) {
    Canvas old;
    OldPicture(old);
    return SameCanvas(canvas, old);
  }

  platform::Picture24 picture_;
  std::vector<uint8_t> tim_;
  Canvas timCanvas_;
  std::vector<uint8_t> bitmap_;
  std::vector<uint8_t> tic_;
};

// Each file grows a sparse 3 GB tail (no disk, no time): a `.TIM` reads only its header and the
// pixels the header names, so it loads; a `.tic` or bitmap file is decoded whole and is refused
// from its size, with the box, before anything is allocated.
TEST_F(PictureLoadTest, ReadersReadWhatTheyNeedAndRefuseFilesPastTheirLimits) {
  WriteGameFile("big.tim", tim_);
  WriteGameFile("big.tic", tic_);
  WriteGameFile("big.bmp", bitmap_);
  for (const char* name : {"big.tim", "big.tic", "big.bmp"}) {
    ASSERT_EQ(::truncate((folder_ + name).c_str(), 3LL << 30), 0) << name;
  }
  Canvas tim;
  EXPECT_EQ(LoadFile(tim, "big.tim"), 1);
  EXPECT_TRUE(SameCanvas(tim, timCanvas_));
  for (const char* name : {"big.tic", "big.bmp"}) {
    Canvas canvas;
    OldPicture(canvas);
    EXPECT_EQ(LoadFile(canvas, name), 0) << name;
    EXPECT_TRUE(StillOld(canvas)) << name;
  }
  std::vector<std::string> boxes = Boxes();
  ASSERT_EQ(boxes.size(), 2u);
  for (const std::string& box : boxes) EXPECT_NE(box.find("FILE LOAD ERROR"), std::string::npos) << box;
}

// A picture name from the script that leaves the game folder is refused like a missing file,
// even when the file it points at exists.
TEST_F(PictureLoadTest, NamesLeavingTheGameFolderAreRefused) {
  std::string folder = folder_.substr(0, folder_.size() - 1);
  std::string leaf = folder.substr(folder.rfind('/') + 1);
  WriteGameFile("sys/a.tim", tim_);
  ASSERT_TRUE(platform::WriteWholeFile(folder + "-outside/a.tim", tim_));
  for (std::string name : {"..\\" + leaf + "-outside\\a.tim", "sys\\..\\..\\" + leaf + "-outside\\a.tim",
                           folder + "-outside/a.tim"}) {
    Canvas canvas;
    OldPicture(canvas);
    EXPECT_EQ(LoadFile(canvas, name), 0) << name;
    EXPECT_TRUE(StillOld(canvas)) << name;
  }
  Canvas inside;
  EXPECT_EQ(LoadFile(inside, "sys\\..\\sys\\a.tim"), 1);
  EXPECT_EQ(Boxes().size(), 3u);
  std::filesystem::remove_all(folder + "-outside");
}

TEST_F(PictureLoadTest, ChoosesTheReaderByTheLastThreeCharactersIgnoringCase) {
  for (const char* name : {"a.tim", "a.TIM", "b.Tim"}) WriteGameFile(name, tim_);
  for (const char* name : {"c.tic", "c.TIC", "d.tIc"}) WriteGameFile(name, tic_);
  for (const char* name : {"e.bmp", "e.BMP", "f.dat", "gtic.png"}) WriteGameFile(name, bitmap_);
  for (const char* name : {"a.tim", "a.TIM", "b.Tim"}) {
    Canvas canvas;
    EXPECT_EQ(LoadFile(canvas, name), 1) << name;
    EXPECT_TRUE(SameCanvas(canvas, timCanvas_)) << name;
  }
  for (const char* name : {"c.tic", "c.TIC", "d.tIc", "e.bmp", "e.BMP", "f.dat", "gtic.png"}) {
    Canvas canvas;
    EXPECT_EQ(LoadFile(canvas, name), 1) << name;
    EXPECT_TRUE(SamePicture(canvas, picture_)) << name;
  }
  EXPECT_TRUE(Boxes().empty());
}

TEST_F(PictureLoadTest, BackslashNamesResolveInTheGameFolder) {
  WriteGameFile("sys/ad_flame.TIM", tim_);
  Canvas canvas;
  EXPECT_EQ(LoadFile(canvas, "sys\\ad_flame.tim"), 1);
  EXPECT_TRUE(SameCanvas(canvas, timCanvas_));
}

TEST_F(PictureLoadTest, MissingAndDamagedFilesShowTheLoadErrorAndKeepTheCanvas) {
  std::vector<uint8_t> cutTim(tim_.begin(), tim_.end() - 1);
  std::vector<uint8_t> cutBitmap(bitmap_.begin(), bitmap_.end() - 5);
  WriteGameFile("cut.TIM", cutTim);
  WriteGameFile("short.TIM", std::vector<uint8_t>(100, 1));
  WriteGameFile("cut.bmp", cutBitmap);
  WriteGameFile("noise.tic", std::vector<uint8_t>(500, 0x77));
  WriteGameFile("tim.tic", tim_);
  const std::vector<std::string> names = {"missing.tic", "missing.TIM", "missing.bmp", "cut.TIM",
                                          "short.TIM",   "cut.bmp",     "noise.tic",   "tim.tic"};
  for (const std::string& name : names) {
    Canvas canvas;
    OldPicture(canvas);
    EXPECT_EQ(LoadFile(canvas, name), 0) << name;
    EXPECT_TRUE(StillOld(canvas)) << name;
  }
  std::vector<std::string> boxes = Boxes();
  ASSERT_EQ(boxes.size(), names.size());
  for (size_t i = 0; i < names.size(); ++i) {
    EXPECT_NE(boxes[i].find("\"text\":\"" + folder_ + names[i] + "\""), std::string::npos) << boxes[i];
    EXPECT_NE(boxes[i].find("\"caption\":\"FILE LOAD ERROR\",\"buttons\":\"ok\",\"icon\":\"error\""),
              std::string::npos)
        << boxes[i];
  }
}

TEST_F(PictureLoadTest, WrongMagicAsksTheVersionQuestionAndNoKeepsTheOldPicture) {
  WriteGameFile("pic.tim", std::vector<uint8_t>(2000, 0x11));
  Canvas canvas;
  OldPicture(canvas);
  EXPECT_EQ(LoadFile(canvas, "pic.tim"), 0);
  EXPECT_TRUE(StillOld(canvas));
  EXPECT_TRUE(platform::MainWindowExists());
  std::vector<std::string> boxes = Boxes();
  ASSERT_EQ(boxes.size(), 1u);
  std::string expected = "\"text\":\"ファイル[" + folder_ +
                         "pic.tim]は\\nバージョンが違うかTIM形式ではありません。\",\"caption\":\"中断しますか?\","
                         "\"buttons\":\"yesno\",\"icon\":\"question\",\"answer\":\"no\"";
  EXPECT_NE(boxes[0].find(expected), std::string::npos) << boxes[0];
}

TEST_F(PictureLoadTest, YesToTheVersionQuestionEndsTheProgram) {
  WriteGameFile("pic.TIM", std::vector<uint8_t>(2000, 0x11));
  platform::HeadlessAnswers().boxes.push_back(platform::BoxAnswer::Yes);
  Canvas canvas;
  EXPECT_EQ(LoadFile(canvas, "pic.TIM"), 0);
  EXPECT_FALSE(platform::MainWindowExists());
}

TEST_F(PictureLoadTest, ARecoveredTicKeyIsKeptForTheRun) {
  WriteGameFile("other.tic", WriteTic(bitmap_, 0x00ABCDEF));
  Canvas canvas;
  EXPECT_EQ(LoadFile(canvas, "other.tic"), 1);
  EXPECT_TRUE(SamePicture(canvas, picture_));
  EXPECT_EQ(TicKey.Key, 0x00ABCDEFu);
  EXPECT_TRUE(Boxes().empty());
}

// A picture read ahead loads as `LoadFile` would at the moment it is taken: the same canvas,
// key and box, also when the key in use changed while the thread worked.
TEST_F(PictureLoadTest, AReadAheadLoadsAsLoadFileDoesWhenTaken) {
  WriteGameFile("sys/main.tic", tic_);
  WriteGameFile("other.tic", WriteTic(bitmap_, 0x00ABCDEF));
  WriteGameFile("noise.tic", std::vector<uint8_t>(500, 0x77));
  struct Case {
    const char* name;
    uint32_t keyAtTaking;
  };
  for (const Case& c : {Case{"sys\\main.tic", DefaultTicKey}, Case{"sys\\main.tic", 0x00123456},
                        Case{"other.tic", DefaultTicKey}, Case{"noise.tic", DefaultTicKey},
                        Case{"missing.tic", DefaultTicKey}}) {
    TicKey.reset();
    TicReadAhead ahead(c.name);
    TicKey.Key = c.keyAtTaking;
    Canvas read;
    OldPicture(read);
    int readResult = ahead.LoadInto(read);
    uint32_t readKey = TicKey.Key;

    TicKey.Key = c.keyAtTaking;
    Canvas loaded;
    OldPicture(loaded);
    EXPECT_EQ(readResult, LoadFile(loaded, c.name)) << c.name;
    EXPECT_TRUE(SameCanvas(read, loaded)) << c.name;
    EXPECT_EQ(readKey, TicKey.Key) << c.name;
  }
  // The two failures show their box once from each way of loading.
  std::vector<std::string> boxes = Boxes();
  ASSERT_EQ(boxes.size(), 4u);
  EXPECT_EQ(boxes[0], boxes[1]);
  EXPECT_EQ(boxes[2], boxes[3]);
}

}  // namespace
}  // namespace lume::gfx
