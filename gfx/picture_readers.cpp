// The readers as `LoadFile` calls them: the file is read whole, handed to the format's reader
// and every refusal becomes the box the player sees.
//
// Where the system emptied the canvas before decoding a `.tic` or bitmap file (leaving nothing
// to draw from after a failure), the picture is decoded first and the canvas replaced only on
// success: a file that fails to load leaves the old picture, as a missing file does.
#include "gfx/picture_readers.h"

#include <cstring>

#include "core/core.h"
#include "gfx/tic_format.h"
#include "gfx/tim_format.h"
#include "platform/files.h"
#include "platform/platform.h"

namespace lume::gfx {
namespace {

void LogRefusal(const std::string& path, const std::string& reason) {
  platform::LogError("lume: " + path + ": " + reason);
}

}  // namespace

int FillCanvas(Canvas& canvas, const platform::Picture24& picture) {
  int32_t stride = static_cast<int32_t>(platform::RowStride(picture.width));
  uint32_t imageSize = static_cast<uint32_t>(picture.width) * static_cast<uint32_t>(picture.height) * 3u;
  if (!canvas.Allocate(picture.width, picture.height, stride, imageSize)) return 0;
  std::memcpy(canvas.Bits(), picture.bits.data(), static_cast<size_t>(stride) * static_cast<size_t>(picture.height));
  return 1;
}

// Only the header and the pixel area it names are read: whatever follows them is never
// touched, however large the file is.
int LoadTim(Canvas& canvas, const std::string& path) {
  std::optional<std::vector<uint8_t>> file = platform::ReadFilePrefix(path, TimHeaderSize);
  if (file && file->size() == TimHeaderSize) file = platform::ReadFilePrefix(path, TimBytesNeeded(*file));
  if (!file) {
    core::FileLoadErrorBox(path);
    return 0;
  }
  TimStatus status = ReadTim(*file, canvas);
  if (status == TimStatus::Ok) return 1;
  if (status == TimStatus::WrongMagic) {
    core::InterruptionQuestion("ファイル[" + path + "]は\nバージョンが違うかTIM形式ではありません。");
    return 0;
  }
  LogRefusal(path, TimStatusText(status));
  core::FileLoadErrorBox(path);
  return 0;
}

// A `.tic` or bitmap file is decoded whole, so a file past its reader's limit is refused from
// its size alone.
std::optional<std::vector<uint8_t>> ReadPictureFile(const std::string& path, uint64_t limit) {
  platform::LimitedRead file = platform::ReadFileWithin(path, limit);
  if (file.outcome == platform::LimitedRead::Outcome::TooLarge) LogRefusal(path, platform::TooLargeText(limit));
  if (!file) return std::nullopt;
  return std::move(file.bytes);
}

int LoadTic(Canvas& canvas, const std::string& path) {
  std::optional<std::vector<uint8_t>> file = ReadPictureFile(path, TicFileLimit);
  if (!file) {
    core::FileLoadErrorBox(path);
    return 0;
  }
  TicReadResult result = ReadTic(*file, TicKey.Key, canvas);
  if (!result.ok) {
    LogRefusal(path, result.reason);
    core::FileLoadErrorBox(path);
    return 0;
  }
  TicKey.Key = result.key;
  return 1;
}

int LoadBitmapFile(Canvas& canvas, const std::string& path) {
  std::optional<std::vector<uint8_t>> file = ReadPictureFile(path, BitmapFileLimit);
  platform::PictureDecodeResult result;
  if (file) result = platform::DecodeBitmap(*file);
  if (!result.picture || !FillCanvas(canvas, *result.picture)) {
    if (file) LogRefusal(path, result.picture ? "out of memory" : result.reason);
    core::FileLoadErrorBox(path);
    return 0;
  }
  return 1;
}

}  // namespace lume::gfx
