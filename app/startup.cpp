#include "app/startup.h"

#include <cerrno>
#include <cstring>

#include "app/app.h"
#include "app/state_dump.h"
#include "app/window_procedure.h"
#include "gfx/gfx.h"
#include "platform/platform.h"
#include "platform/picture_size.h"
#include "platform/recorder.h"
#include "res/resources.h"
#include "save/save.h"
#include "screens/screens.h"
#include "script/script.h"
#include "sound/sound.h"

namespace lume::app {
namespace {

// The package the program loads first; a folder without it holds no game.
constexpr const char* TitlePackageFile = "title\\title.sd";

// The game folder: the one named on the command line, else the executable's. It becomes the
// current folder, so names relative to the current folder resolve the same way. A folder that
// holds no game is refused before anything is written or any window opens: otherwise an empty
// folder, or a bare executable's, would get the files a game writes and a blank game.
bool SetProgramFolder(const CommandLine& commandLine) {
  std::string folder = commandLine.gameFolder.empty() ? platform::ExecutableFolder() : commandLine.gameFolder;
  if (!platform::ChangeCurrentFolder(folder)) {
    platform::LogError("lume: cannot enter the game folder " + folder + ": " + std::strerror(errno));
    return false;
  }
  core::Shell.ProgramFolder = platform::AbsoluteFolder(".");
  if (!core::FileExistsTest(TitlePackageFile)) {
    platform::LogError("lume: " + folder + " holds no game (" + TitlePackageFile + " is missing)");
    return false;
  }
  core::ChooseSavedFileFolder();
  if (!core::Shell.UserFolder.empty()) {
    platform::LogError("lume: the game folder cannot be written; saves and settings go to " + core::Shell.UserFolder);
  }
  return true;
}

// False when the program cannot go on (no font for its text). `titlePicture` is "sys\main.tic",
// read ahead while the window opened.
bool InitialiseGameState(gfx::TicReadAhead& titlePicture) {
  core::SetGameRandomSeed(platform::SeedTime());
  gfx::CreateCanvasSet();
  titlePicture.LoadInto(gfx::MainCanvas());
  // The title picture is on the screen while the rest starts up. The frame loop shows the canvas
  // again at its first step, so this changes when the window shows it, not what it shows.
  platform::FrameView title = MainCanvasView();
  platform::PresentFrame(title.bits, title.width, title.height, title.stride, true);
  gfx::LoadFile(gfx::PartsCanvas(), "sys\\ad_flame.TIM");
  for (int i = 0; i < gfx::ScreenCanvasCount; ++i) gfx::ScreenCanvas(i).Create(platform::PictureWidth, platform::PictureHeight);
  core::Ticks.TimerId = 1;
  core::Ticks.TimerId = platform::StartTicker(33, FrameTick);
  platform::SetLoopIdleTest([] {
    if (core::Ticks.TickPending.load(std::memory_order_relaxed) != 0) return platform::LoopIdle::Busy;
    return FrameLoop.WaitsForInputOnly ? platform::LoopIdle::NextMessage : platform::LoopIdle::NextTick;
  });
  if (std::string error; !gfx::CreateFonts(error)) {
    platform::LogError("lume: " + error);
    core::ErrorBox(error, "Error");
    return false;
  }
  if (!sound::InitSoundDevice()) {
    platform::ShowMessageBox("DirectSound の初期化に失敗しました", "Error", platform::BoxButtons::Ok,
                             platform::BoxIcon::None);
  }
  screens::ConnectControlBar();
  script::LoadGamePackage();
  save::LoadReadFlags();
  save::LoadSlotTable();
  save::LoadUnlockTables();
  // From here a lost display keeps what the window's destruction would: the unlock tables, and
  // the recording up to that moment.
  platform::SetDisplayLostHandler([] {
    save::SaveUnlockTables();
    platform::StopRecording();
  });
  sound::BuildVolumeTable(save::System.ConfigValues);
  save::LoadConfig();
  sound::BuildVolumeTable(save::System.ConfigValues);
  ApplyFullScreenSetting();
  sound::StartMusicStream();
  return true;
}

// The debug marker, relative to the current folder (the game folder). Its name is given in
// Shift-JIS, so a folder named in either Shift-JIS or UTF-8 on disk is found.
bool DebugMarkerPresent() {
  std::optional<std::string> name = platform::EncodeShiftJis("デバッグ\\deb_str.bin");
  return name && platform::FileExists(*name);
}

platform::MenuBarMenu DebugMenuBar() {
  platform::MenuBarMenu menu{std::string(res::DebugMenu.name), {}};
  for (const res::MenuItemResource& item : res::DebugMenu.items) {
    menu.items.push_back(platform::MenuItem{item.command, std::string(item.text), item.grayed});
  }
  return menu;
}

void StopTicks() {
  if (core::Ticks.TimerId != 0) {
    platform::StopTicker(core::Ticks.TimerId);
    core::Ticks.TimerId = 0;
  }
}

void ShutDown() {
  gfx::DestroyCanvasSet();
  StopTicks();
  sound::ShutdownMusicStream();
}

}  // namespace

int RunProgram(const CommandLine& given) {
  // Output files are named relative to where the program was started, not the game folder.
  CommandLine commandLine = given;
  if (!commandLine.stateFile.empty()) commandLine.stateFile = platform::AbsolutePath(commandLine.stateFile);
  if (!commandLine.recordFile.empty()) commandLine.recordFile = platform::AbsolutePath(commandLine.recordFile);
  for (platform::ShotRequest& shot : commandLine.options.shots) shot.file = platform::AbsolutePath(shot.file);
  if (commandLine.headless) {
    platform::HeadlessOptions options = commandLine.options;
    options.frameSource = MainCanvasView;
    std::string error;
    if (!platform::UseHeadlessBackend(options, error)) {
      platform::LogError("lume: " + error);
      return 2;
    }
  } else {
    platform::UseSdlBackend();
  }
  if (!SetProgramFolder(commandLine)) {
    platform::ShutdownBackend();
    return 1;
  }
  core::Shell.DebugMode = DebugMarkerPresent() ? 1 : 0;
  // The title picture is decoded while the window and the display are made; it is still put on
  // its canvas in its place in the start-up order.
  gfx::TicReadAhead titlePicture("sys\\main.tic");

  platform::WindowLayout layout;
  layout.title = "ORCHID LUME";
  layout.icon = res::WindowIcon();
  layout.iconSize = res::IconSize;
  if (core::Shell.DebugMode) layout.menuBar.push_back(DebugMenuBar());
  if (commandLine.scale) layout.scale = *commandLine.scale;
  layout.procedure = WindowProcedure;
  platform::CreateWindowResult created = platform::CreateMainWindow(layout, core::Shell.ProgramFolder);
  // A second copy that raised the first ends as a success; a game that could not open its window
  // or its display ends as a failure, so whoever started it can tell.
  if (created != platform::CreateWindowResult::Created) {
    platform::ShutdownBackend();
    return created == platform::CreateWindowResult::OtherInstanceRaised ? 0 : 1;
  }
  if (platform::CreateDisplay(platform::PictureWidth, platform::PictureHeight) != platform::DisplayResult::Ok) {
    core::ErrorBox("DirectDraw初期化に失敗しました. 終了します. ", "");
    platform::ShutdownBackend();
    return 1;
  }
  if (core::Shell.FullScreenState) CoverScreen();

  if (!commandLine.recordFile.empty() &&
      !platform::StartRecording(commandLine.recordFile,
                                [] { return core::Ticks.TickPending.load(std::memory_order_relaxed) != 0; })) {
    platform::LogError("lume: cannot write the recording " + commandLine.recordFile + ": " + std::strerror(errno));
  }
  if (!InitialiseGameState(titlePicture)) {
    platform::StopRecording();
    ShutDown();
    platform::ShutdownBackend();
    return 1;
  }
  int exitCode = RunMessageLoop();
  // The game has ended: no tick counts after its last step, so the recording's last tick and the
  // state file's tick counter agree.
  StopTicks();
  platform::StopRecording();
  gfx::DeleteFonts();
  if (exitCode < 0) {
    platform::ReleaseDisplay();
    core::ErrorBox("Displaying the next frame failed. The sample will now exit. ", "DirectDraw Sample");
    exitCode = 0;
  }
  if (!commandLine.stateFile.empty()) {
    if (platform::WriteResult written = WriteStateFile(commandLine.stateFile); !written) {
      platform::LogError("lume: cannot write the state file " + commandLine.stateFile + ": " + written.reason);
    }
  }
  ShutDown();
  sound::ShutdownSoundDevice();
  platform::ShutdownBackend();
  return exitCode;
}

}  // namespace lume::app
