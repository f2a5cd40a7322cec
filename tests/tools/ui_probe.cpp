// A window of the SDL backend with nothing but the pop-up menu: a right click opens the game's
// in-game menu, and the chosen command is printed. The window test drives it with real input.
#include <cstdio>
#include <vector>

#include "platform/platform.h"
#include "platform/ui.h"

namespace {

using namespace lume::platform;

bool g_done = false;

ProcResult Procedure(const Message& message) {
  if (message.kind == MessageKind::ContextMenu) {
    std::vector<MenuItem> items = {{40004, "SAVE", false},
                                   {40005, "LOAD", false},
                                   {40006, "CONFIG", false},
                                   {40007, "スタート画面に戻る", false},
                                   {40008, "ゲームを終了する", true}};
    int32_t command = TrackPopupMenu("IDR_MENU_2S", items, message.param1, message.param2);
    std::printf("%d\n", command);
    std::fflush(stdout);
    if (command != 0) g_done = true;
  }
  if (message.kind == MessageKind::Destroy) PostQuitMessage(0);
  return ProcResult::Default;
}

}  // namespace

// The argument keys the single-instance rule, so that probes of separate test runs do not
// take each other for a second copy.
int main(int argc, char** argv) {
  UseSdlBackend();
  WindowLayout layout;
  layout.title = "UI PROBE";
  layout.procedure = Procedure;
  if (CreateMainWindow(layout, argc > 1 ? argv[1] : "ui-probe") != CreateWindowResult::Created) return 1;
  if (CreateDisplay(800, 600) != DisplayResult::Ok) return 1;
  // A picture of four quarters, so that what the menu covers is plain to see.
  std::vector<uint8_t> frame(2400 * 600);
  for (int y = 0; y < 600; ++y) {
    for (int x = 0; x < 800; ++x) {
      uint8_t* pixel = &frame[static_cast<size_t>(y) * 2400 + x * 3];
      pixel[0] = x < 400 ? 200 : 40;
      pixel[1] = y < 300 ? 160 : 60;
      pixel[2] = 90;
    }
  }
  while (!g_done) {
    Message message;
    while (PeekMessage()) {
      if (!GetMessage(message)) {
        ShutdownBackend();
        return 0;
      }
      DispatchMessage(message);
    }
    PresentFrame(frame.data(), 800, 600, 2400, false);
    SleepMilliseconds(10);
  }
  ShutdownBackend();
  return 0;
}
