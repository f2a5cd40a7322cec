// The SDL2 backend: a real window, presentation through an SDL renderer, message boxes, and the
// tick timer. SDL events are translated into the window messages the game expects.
#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <thread>
#include <vector>

#include "platform/backend.h"
#include "platform/message_queue.h"
#include "platform/picture_area.h"
#include "platform/picture_placement.h"
#include "platform/recorder.h"
#include "platform/shutdown_signals.h"
#include "platform/sdl/sdl_message_box.h"
#include "platform/sdl/sdl_ui.h"
#include "platform/sdl/ticker.h"
#include <SDL_syswm.h>
#include <poll.h>
#include <unistd.h>
#include "platform/single_instance.h"

namespace lume::platform {
namespace {

// The running copy's lock and socket, given up when the display is lost.
SingleInstance* lostDisplayInstance = nullptr;

class SdlBackend final : public Backend {
 public:
  SdlBackend()
      : ui_([this] { return SdlView{window_, renderer_, texture_, frameWidth_, frameHeight_, MenuBarRow()}; }) {
    // With no session bus to be found, the bus library would start one for the video start-up
    // (a dbus-launch process, which costs the window tens of milliseconds) only to reach a bus
    // with no input method or screen saver on it. The address is set before any thread of ours
    // runs and taken away once the display is open, so programs we start see the environment
    // as it was.
    busDisabled_ = !SessionBusReachable() && setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 0) == 0;
  }

  CreateWindowResult CreateMainWindow(const WindowLayout& layout, const std::string& instanceKey) override {
    SingleInstance::Claim claim = instance_.Acquire(instanceKey);
    if (claim == SingleInstance::Claim::OtherRaised) return CreateWindowResult::OtherInstanceRaised;
    // Termination signals are ours (platform/shutdown_signals.h), not SDL's quit event.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    const bool opened = SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0;
    if (busDisabled_) unsetenv("DBUS_SESSION_BUS_ADDRESS");
    busDisabled_ = false;
    if (!opened) {
      LogError(std::string("lume: cannot open the display: ") + SDL_GetError());
      return CreateWindowResult::Failed;
    }
    if (!ShowsOnADisplay()) {
      SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
      LogError("lume: cannot open the display: no display server answered (DISPLAY or WAYLAND_DISPLAY)");
      return CreateWindowResult::Failed;
    }
    WatchForALostDisplay();
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    // A menu bar makes the window one row higher; the picture lies below it.
    ui_.SetMenuBar(layout.menuBar);
    const int menuBarRow = ui_.HasMenuBar() ? SdlUi::MenuBarHeight : 0;
    window_ = SDL_CreateWindow(layout.title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, layout.clientWidth,
                               layout.clientHeight + menuBarRow, SDL_WINDOW_HIDDEN | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) {
      LogError(std::string("lume: cannot create the window: ") + SDL_GetError());
      return CreateWindowResult::Failed;
    }
    const int factor = layout.scale.fit ? FitFactor(menuBarRow) : layout.scale.factor;
    if (factor > 1) {
      SDL_SetWindowSize(window_, layout.clientWidth * factor, layout.clientHeight * factor + menuBarRow);
      SDL_SetWindowPosition(window_, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
    }
    if (layout.icon && layout.iconSize > 0) {
      SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(layout.icon), layout.iconSize,
                                                             layout.iconSize, 32, layout.iconSize * 4,
                                                             SDL_PIXELFORMAT_ARGB8888);
      if (icon) {
        SDL_SetWindowIcon(window_, icon);
        SDL_FreeSurface(icon);
      }
    }
    SDL_ShowWindow(window_);
    // A new window is shown, active and focused: the messages that say so come first.
    PostMessage(Message{MessageKind::Size, static_cast<int32_t>(SizeType::Restored)});
    PostMessage(Message{MessageKind::ActivateApp, 1});
    PostMessage(Message{MessageKind::NcActivate, 1});
    return CreateWindowResult::Created;
  }

  void DestroyMainWindow() override {
    ReleaseDisplay();
    if (window_) SDL_DestroyWindow(window_);
    window_ = nullptr;
    instance_.Release();
  }

  bool MainWindowExists() const override { return window_ != nullptr; }

  void MinimiseMainWindow() override {
    if (window_) SDL_MinimizeWindow(window_);
  }

  // The focus leaves with the hidden window, and the report of it may come late (the X11 driver
  // holds a focus change back for a moment): until the window has the focus again, a loss of it
  // is the hiding's, not the player turning to another program, which would pause the music and,
  // in full screen, minimise the window once it is back.
  void HideMainWindow() override {
    if (!window_) return;
    SDL_HideWindow(window_);
    focusLossIsOurs_ = true;
  }

  void RestoreMainWindow() override {
    if (!window_) return;
    SDL_ShowWindow(window_);
    SDL_RestoreWindow(window_);
    SDL_RaiseWindow(window_);
    needsRepaint_ = true;
  }

  // The sound runs on a thread of its own and the ticks go on falling due while the program
  // runs; the hidden window has nothing to say.
  void AwaitProgram(const std::function<bool()>& ended) override {
    while (!ended()) {
      ticker_.Service();
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
  }

  void PumpEvents(bool block) override {
    MessageQueue& queue = Queue();
    size_t before = queue.messages.size();
    ticker_.Service();
    if (instance_.RaiseRequested() && window_) {
      SDL_RestoreWindow(window_);
      SDL_RaiseWindow(window_);
    }
    // One pump reads the display's connection once; polling event by event would read it again
    // for every event and once more to find the queue empty.
    SDL_Event event;
    SDL_PumpEvents();
    while (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0) Translate(event);
    if (auto command = ui_.TakeListWindowCommand()) Post(MessageKind::ListWindowCommand, command->first, command->second);
    while (block && queue.messages.size() == before && !queue.quitPosted && window_ && !ShutdownSignalled()) {
      if (SDL_WaitEventTimeout(&event, 100)) Translate(event);
      ticker_.Service();
      if (instance_.RaiseRequested()) {
        SDL_RestoreWindow(window_);
        SDL_RaiseWindow(window_);
      }
    }
  }

  // Sleeps for the loop's turn. While the loop has nothing to do (no message, no tick waiting
  // for its step) it sleeps instead until the display, the ticker or a second copy has
  // something for it: one wake-up a tick rather than one for the turn's sleep and another to
  // find nothing. The turn's sleep only spaces out work the loop has, so skipping it when there
  // is none changes no step. While the coming ticks would change nothing (the loop waits for a
  // message only) the ticker is left out and the thread sleeps until the display or a second
  // copy wakes it; the ticks that fell due meanwhile then fire at once, and the waits after it
  // take the ticker in again until one has fired, so that a logic step sees what woke the loop.
  void Sleep(int milliseconds) override {
    if (!SleepUntilWork()) std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
  }

  bool SleepUntilWork() {
    if (!idleTest_ || !window_) return false;
    ticker_.Service();
    if (tickOwed_ && ticker_.Fired() != firedWhenOwed_) tickOwed_ = false;
    const LoopIdle idle = idleTest_();
    if (idle == LoopIdle::Busy || !Queue().messages.empty() || SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT)) return false;
    int displayFd = DisplayFd();
    if (displayFd < 0 || XEventsQueued(display_, QueuedAlready) > 0) return false;
    const bool ticks = idle == LoopIdle::NextTick || tickOwed_;
    pollfd fds[3] = {{displayFd, POLLIN, 0}, {ticks ? ticker_.Fd() : -1, POLLIN, 0}, {instance_.ListenFd(), POLLIN, 0}};
    // The timeout bounds the wait for a stop signal that another thread took.
    if (::poll(fds, 3, 250) > 0 && !ticks) {
      tickOwed_ = true;
      firedWhenOwed_ = ticker_.Fired();
    }
    return true;
  }

  void SetIdleTest(LoopIdle (*test)()) override { idleTest_ = test; }

  // The pointer wherever it is on the screen, taken relative to the window: SDL's own mouse
  // state keeps the last position inside the window once the pointer has left it, which would
  // keep a hover lit. While the pointer is over the window, SDL's state is current and costs no
  // round trip to the display.
  Point CursorPosition() override {
    int x = 0;
    int y = 0;
    if (window_ && SDL_GetMouseFocus() == window_) {
      SDL_GetMouseState(&x, &y);
      return WindowToGame(x, y);
    }
    if (window_ && PointerInXWindow(x, y)) return WindowToGame(x, y);
    SDL_GetGlobalMouseState(&x, &y);
    if (!window_) return Point{x, y};
    int windowX = 0;
    int windowY = 0;
    SDL_GetWindowPosition(window_, &windowX, &windowY);
    return WindowToGame(x - windowX, y - windowY);
  }

  // On X11 the server tells where the pointer is relative to the window: SDL's global pointer
  // position there is refreshed only by raw motion, which a warped pointer does not make.
  bool PointerInXWindow(int& x, int& y) {
    DisplayFd();
    if (!display_ || !xWindow_) return false;
    ::Window root = 0;
    ::Window child = 0;
    int rootX = 0;
    int rootY = 0;
    unsigned int buttons = 0;
    return XQueryPointer(display_, xWindow_, &root, &child, &rootX, &rootY, &x, &y, &buttons) != 0;
  }

  DisplayResult CreateDisplay(int width, int height) override {
    ReleaseDisplay();
    if (!window_) return DisplayResult::Failed;
    // One 800 x 600 picture a step needs no 3D device: the software renderer draws into the
    // window's own framebuffer (shared memory on X11), which starts faster and holds far less
    // memory than a GL driver.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer_) {
      LogError(std::string("lume: cannot create a renderer: ") + SDL_GetError());
      return DisplayResult::Failed;
    }
    frameWidth_ = width;
    frameHeight_ = height;
    if (!CreateTexture()) return DisplayResult::Failed;
    return DisplayResult::Ok;
  }

  void ReleaseDisplay() override {
    ui_.CloseListWindow();
    ui_.Shutdown();
    if (texture_) SDL_DestroyTexture(texture_);
    texture_ = nullptr;
    if (renderer_) SDL_DestroyRenderer(renderer_);
    renderer_ = nullptr;
    uploaded_ = false;
  }

  bool DisplayExists() const override { return renderer_ != nullptr; }

  DisplayResult TestDisplay() override {
    if (!renderer_) return DisplayResult::Failed;
    return lost_ ? DisplayResult::SurfaceLost : DisplayResult::Ok;
  }

  DisplayResult RestoreDisplay() override {
    if (!renderer_) return DisplayResult::Failed;
    if (texture_) SDL_DestroyTexture(texture_);
    texture_ = nullptr;
    if (!CreateTexture()) return DisplayResult::Failed;
    lost_ = false;
    return DisplayResult::Ok;
  }

  DisplayResult PresentFrame(const uint8_t* bits, int width, int height, int stride, bool changed) override {
    if (!renderer_ || !texture_) return DisplayResult::Failed;
    if (lost_) return DisplayResult::SurfaceLost;
    // A new texture holds nothing yet, whatever the caller knows of its picture.
    changed = changed || !uploaded_;
    // An unchanged picture costs nothing: no read, no upload, no present.
    if (!changed && !needsRepaint_ && !ui_.HasOverlay()) return DisplayResult::Ok;
    if (changed) {
      if (!Upload(FrameView{bits, width, height, stride})) return DisplayResult::Failed;
      uploaded_ = true;
      ++uploadedFrames_;
    }
    needsRepaint_ = false;
    const PicturePlacement placement = Placement();
    // Whole multiples of the picture keep their pixels sharp; full screen's letterbox at any
    // other size is smoothed.
    const bool whole = placement.width % frameWidth_ == 0 && placement.height % frameHeight_ == 0 &&
                       placement.width / frameWidth_ == placement.height / frameHeight_;
    SDL_SetTextureScaleMode(texture_, whole ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    if (ui_.HasOverlay()) {
      ui_.PresentWithOverlay();
      return DisplayResult::Ok;
    }
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    SDL_Rect target{placement.x, placement.y, placement.width, placement.height};
    SDL_RenderCopy(renderer_, texture_, nullptr, &target);
    SDL_RenderPresent(renderer_);
    return DisplayResult::Ok;
  }

  uint64_t UploadedFrames() const override { return uploadedFrames_; }

  void UpdateDisplayBounds() override { needsRepaint_ = true; }
  void InvalidateDisplay() override { needsRepaint_ = true; }

  bool SetFullScreen(bool on) override {
    if (!window_) return false;
    if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) return false;
    needsRepaint_ = true;
    return true;
  }

  bool IsFullScreen() const override {
    return window_ && (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) == SDL_WINDOW_FULLSCREEN_DESKTOP;
  }

  BoxAnswer ShowMessageBox(const std::string& text, const std::string& caption, BoxButtons buttons,
                           BoxIcon icon) override {
    BoxRequest request{text, caption, icon, {}, BoxAnswer::Ok, BoxAnswer::Ok};
    switch (buttons) {
      case BoxButtons::Ok:
        request.choices = {{"OK", BoxAnswer::Ok}};
        break;
      case BoxButtons::OkCancel:
        request.choices = {{"OK", BoxAnswer::Ok}, {"キャンセル", BoxAnswer::Cancel}};
        request.onEscape = BoxAnswer::Cancel;
        break;
      case BoxButtons::YesNo:
        request.choices = {{"はい", BoxAnswer::Yes}, {"いいえ", BoxAnswer::No}};
        request.onReturn = BoxAnswer::Yes;
        request.onEscape = BoxAnswer::No;
        break;
    }
    BoxAnswer answer = RunMessageBox(window_, request);
    needsRepaint_ = true;
    return answer;
  }

  int32_t TrackPopupMenu(const std::string&, const std::vector<MenuItem>& items, int32_t x, int32_t y) override {
    int32_t command = ui_.TrackPopupMenu(items, x, y);
    needsRepaint_ = true;
    return command;
  }
  DialogResult ShowListDialog(const ListDialogLayout& layout) override {
    DialogResult result = ui_.ShowListDialog(layout);
    needsRepaint_ = true;
    return result;
  }
  std::optional<std::string> ShowEditDialog(const EditDialogLayout& layout) override {
    std::optional<std::string> text = ui_.ShowEditDialog(layout);
    needsRepaint_ = true;
    return text;
  }
  std::optional<std::string> EditTextInPlace(const std::string&, const std::string& text, int x, int y, int width,
                                             int height, int maxCharacters) override {
    std::optional<std::string> edited = ui_.EditTextInPlace(text, x, y, width, height, maxCharacters);
    needsRepaint_ = true;
    return edited;
  }
  std::optional<std::string> ShowSaveAsDialog(const SaveAsLayout& layout) override {
    std::optional<std::string> path = ui_.ShowSaveAsDialog(layout, [this](const std::string& text, const std::string& caption) {
      return ShowMessageBox(text, caption, BoxButtons::YesNo, BoxIcon::Question) == BoxAnswer::Yes;
    });
    needsRepaint_ = true;
    return path;
  }
  void OpenListWindow(const ListWindowLayout& layout) override { ui_.OpenListWindow(layout); }
  void UpdateListWindow(const std::string& caption, const std::vector<std::string>& lines, int selection) override {
    ui_.UpdateListWindow(caption, lines, selection);
  }
  void CloseListWindow() override {
    ui_.CloseListWindow();
    needsRepaint_ = true;
  }
  bool ListWindowOpen() const override { return ui_.ListWindowOpen(); }

  uint32_t StartTicker(int periodMilliseconds, TickCallback callback) override {
    ticker_.Start(periodMilliseconds, callback, 1);
    return 1;
  }
  void StopTicker(uint32_t) override { ticker_.Stop(); }
  uint32_t TicksFired() const override { return ticker_.Fired(); }
  uint32_t TickSequence() const override { return ticker_.Sequence(); }

  uint32_t SeedTime() override { return static_cast<uint32_t>(std::time(nullptr)); }

  void Shutdown() override {
    ticker_.Stop();
    DestroyMainWindow();
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
  }

 private:
  // The texture holds the display's picture size; a canvas of any other size gives its top-left
  // area of that size (platform/picture_area.h).
  bool Upload(const FrameView& frame) {
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(texture_, nullptr, &pixels, &pitch) != 0) return false;
    CopyPictureArea(frame, static_cast<uint8_t*>(pixels), pitch, frameWidth_, frameHeight_);
    SDL_UnlockTexture(texture_);
    return true;
  }

  // The largest whole scale at which the window, with its frame when the window manager tells
  // it, fits the desktop's work area (the screen less panels and docks).
  int FitFactor(int menuBarRow) {
    SDL_Rect usable{0, 0, PictureWidth, PictureHeight};
    if (SDL_GetDisplayUsableBounds(std::max(SDL_GetWindowDisplayIndex(window_), 0), &usable) != 0) return 1;
    int top = 0;
    int left = 0;
    int bottom = 0;
    int right = 0;
    if (SDL_GetWindowBordersSize(window_, &top, &left, &bottom, &right) != 0) top = left = bottom = right = 0;
    return FitWindowScale(usable.w - left - right, usable.h - top - bottom, menuBarRow);
  }

  // The picture's place in the renderer's output.
  PicturePlacement Placement() const {
    int width = PictureWidth;
    int height = PictureHeight;
    if (renderer_) SDL_GetRendererOutputSize(renderer_, &width, &height);
    return PlacePicture(width, height, MenuBarRow());
  }

  // Xlib ends the process with exit() when the display's connection breaks, which runs the
  // program's static destructors under its running threads and crashes. The game ends on its own
  // terms instead: it keeps what it must (the unlock tables, the recording), gives up its lock,
  // says why and leaves at once. A request the display refuses ends the process in Xlib too, yet
  // such a refusal is harmless where it happens at all: a request about a window that went away
  // while it was on its way (a box that just closed). The game says so and goes on.
  void WatchForALostDisplay() {
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver || std::strcmp(driver, "x11") != 0) return;
    lostDisplayInstance = &instance_;
    XSetIOErrorHandler([](Display*) -> int {
      LogError("lume: the connection to the display was lost; the game ends");
      KeepWhatTheDisplayLossLeaves();
      if (lostDisplayInstance) lostDisplayInstance->Release();
      std::_Exit(1);
    });
    XSetErrorHandler([](Display* display, XErrorEvent* error) -> int {
      // The first few are reported: a window taken away by another program would refuse every
      // frame's requests.
      static int reported = 0;
      if (reported >= 10) return 0;
      ++reported;
      char text[160] = {};
      XGetErrorText(display, error->error_code, text, sizeof text);
      LogError(std::string("lume: the display refused a request (") + text + ", request " +
               std::to_string(error->request_code) + "); going on");
      return 0;
    });
  }

  // When no display server answers, the video library goes on with a driver that draws into
  // memory, and the game would run where nobody can see it: that counts as no display, unless
  // SDL_VIDEODRIVER asked for such a driver.
  static bool ShowsOnADisplay() {
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver || (std::strcmp(driver, "offscreen") != 0 && std::strcmp(driver, "dummy") != 0)) return true;
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    return asked && *asked;
  }

  // A session bus is named in the environment or listens at its usual place in the user's
  // runtime folder.
  static bool SessionBusReachable() {
    if (std::getenv("DBUS_SESSION_BUS_ADDRESS")) return true;
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    return runtime && access((std::string(runtime) + "/bus").c_str(), F_OK) == 0;
  }

  // Window pixels to game coordinates: the picture's scale and place in the window undone and
  // the menu bar's row taken off. Unclamped: a point outside the picture lies outside 800 x 600.
  Point WindowToGame(int x, int y) const {
    if (!renderer_) return Point{x, y - MenuBarRow()};
    // The mouse is in window units, the picture's place in the renderer's pixels (the same on
    // X11; more pixels than units on a high-density display).
    int windowWidth = 0;
    int windowHeight = 0;
    int outputWidth = 0;
    int outputHeight = 0;
    SDL_GetWindowSize(window_, &windowWidth, &windowHeight);
    SDL_GetRendererOutputSize(renderer_, &outputWidth, &outputHeight);
    if (windowWidth > 0 && windowHeight > 0) {
      x = static_cast<int>(std::floor(static_cast<double>(x) * outputWidth / windowWidth));
      y = static_cast<int>(std::floor(static_cast<double>(y) * outputHeight / windowHeight));
    }
    return OutputToPicture(Placement(), x, y);
  }

  // The menu bar's row above the picture. Full screen lays the client area over the whole
  // screen, which leaves the menu bar outside it: the row is then not shown.
  int MenuBarRow() const { return ui_.HasMenuBar() && !IsFullScreen() ? SdlUi::MenuBarHeight : 0; }

  bool CreateTexture() {
    // The window's own 32-bit layout: the renderer then copies the frame to the window as it is,
    // where a 24-bit texture went through SDL's slow conversion of three-byte pixels.
    texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_XRGB8888, SDL_TEXTUREACCESS_STREAMING, frameWidth_,
                                 frameHeight_);
    if (!texture_) LogError(std::string("lume: cannot create the frame texture: ") + SDL_GetError());
    uploaded_ = false;
    return texture_ != nullptr;
  }

  // Messages made from the player's input (recorded when a session is recorded).
  void Post(MessageKind kind, int32_t param1 = 0, int32_t param2 = 0) {
    Message message{kind, param1, param2};
    RecordInput(message);
    PostMessage(message);
  }

  void Translate(const SDL_Event& event) {
    int32_t command = 0;
    if (ui_.TakeEvent(event, command)) {
      if (command != 0) Post(MessageKind::Command, command);
      return;
    }
    switch (event.type) {
      case SDL_WINDOWEVENT:
        // A message box's window is gone when its last events (hidden, focus lost) come here:
        // they say nothing about the main window.
        if (window_ && event.window.windowID == SDL_GetWindowID(window_)) TranslateWindowEvent(event.window);
        break;
      case SDL_RENDER_TARGETS_RESET:
      case SDL_RENDER_DEVICE_RESET:
        lost_ = true;
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP: {
        bool down = event.type == SDL_MOUSEBUTTONDOWN;
        if (event.button.button == SDL_BUTTON_LEFT) Post(down ? MessageKind::LeftDown : MessageKind::LeftUp);
        if (event.button.button == SDL_BUTTON_RIGHT) Post(down ? MessageKind::RightDown : MessageKind::RightUp);
        break;
      }
      case SDL_MOUSEWHEEL: {
        int y = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -event.wheel.y : event.wheel.y;
        if (y > 0) Post(MessageKind::MouseWheel, WheelStepUp);
        if (y < 0) Post(MessageKind::MouseWheel, WheelStepDown);
        break;
      }
      case SDL_KEYDOWN:
        TranslateKey(event.key);
        break;
      default:
        break;
    }
  }

  void TranslateWindowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
      case SDL_WINDOWEVENT_CLOSE:
        Post(MessageKind::Close);
        break;
      case SDL_WINDOWEVENT_MOVED:
        Post(MessageKind::Move);
        break;
      case SDL_WINDOWEVENT_MINIMIZED:
        Post(MessageKind::Size, static_cast<int32_t>(SizeType::Minimized));
        break;
      case SDL_WINDOWEVENT_HIDDEN:
        Post(MessageKind::Size, static_cast<int32_t>(SizeType::MaxHide));
        break;
      case SDL_WINDOWEVENT_RESTORED:
      case SDL_WINDOWEVENT_SHOWN:
        Post(MessageKind::Size, static_cast<int32_t>(SizeType::Restored));
        break;
      case SDL_WINDOWEVENT_SIZE_CHANGED:
        needsRepaint_ = true;
        Post(MessageKind::Size, static_cast<int32_t>(SizeType::Restored));
        break;
      case SDL_WINDOWEVENT_EXPOSED:
        needsRepaint_ = true;
        Post(MessageKind::Paint);
        break;
      case SDL_WINDOWEVENT_FOCUS_GAINED:
        focusLossIsOurs_ = false;
        Post(MessageKind::ActivateApp, 1);
        break;
      case SDL_WINDOWEVENT_FOCUS_LOST:
        if (!focusLossIsOurs_) Post(MessageKind::ActivateApp, 0);
        break;
      default:
        break;
    }
  }

  void TranslateKey(const SDL_KeyboardEvent& event) {
    bool alt = (event.keysym.mod & KMOD_ALT) != 0;
    int32_t modifiers = alt ? KeyModAlt : KeyModNone;
    Key key = Key::Other;
    switch (event.keysym.sym) {
      case SDLK_RETURN:
      case SDLK_KP_ENTER: key = Key::Return; break;
      case SDLK_SPACE: key = Key::Space; break;
      case SDLK_LEFT: key = Key::Left; break;
      case SDLK_RIGHT: key = Key::Right; break;
      case SDLK_ESCAPE: key = Key::Escape; break;
      case SDLK_x: key = Key::X; break;
      default: return;
    }
    Post(MessageKind::KeyDown, static_cast<int32_t>(key), modifiers);
  }

  // The X display's connection, for sleeping until it has events; -1 on other video drivers.
  int DisplayFd() {
    if (displayFdKnown_) return displayFd_;
    displayFdKnown_ = true;
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(window_, &info) && info.subsystem == SDL_SYSWM_X11) {
      display_ = info.info.x11.display;
      xWindow_ = info.info.x11.window;
      displayFd_ = ConnectionNumber(display_);
    }
    return displayFd_;
  }

  LoopIdle (*idleTest_)() = nullptr;
  // A wait without the ticker was woken: the waits take it in again until a tick has fired.
  bool tickOwed_ = false;
  uint32_t firedWhenOwed_ = 0;
  Display* display_ = nullptr;
  ::Window xWindow_ = 0;
  int displayFd_ = -1;
  bool displayFdKnown_ = false;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  bool uploaded_ = false;
  uint64_t uploadedFrames_ = 0;
  bool busDisabled_ = false;  // DBUS_SESSION_BUS_ADDRESS is ours until the display is open
  bool needsRepaint_ = true;
  bool lost_ = false;
  bool focusLossIsOurs_ = false;
  int frameWidth_ = PictureWidth;
  int frameHeight_ = PictureHeight;
  Ticker ticker_;
  SingleInstance instance_;
  SdlUi ui_;
};

}  // namespace

std::unique_ptr<Backend> MakeSdlBackend() { return std::make_unique<SdlBackend>(); }

}  // namespace lume::platform
