#include "platform/sdl/sdl_message_box.h"

#include <imgui.h>
#include <imgui_impl_sdl.h>
#include <imgui_impl_sdlrenderer.h>

#include <algorithm>
#include <cmath>

#include "platform/sdl/sdl_ui.h"
#include "platform/shutdown_signals.h"

namespace lume::platform {
namespace {

constexpr float ButtonWidth = 90.0f;
constexpr float IconRadius = 14.0f;
constexpr float TextWidth = 520.0f;
constexpr int MeasuringFrames = 3;

// The window an input or window event is addressed to; 0 for events of no window.
Uint32 EventWindow(const SDL_Event& event) {
  switch (event.type) {
    case SDL_WINDOWEVENT: return event.window.windowID;
    case SDL_KEYDOWN:
    case SDL_KEYUP: return event.key.windowID;
    case SDL_TEXTINPUT: return event.text.windowID;
    case SDL_TEXTEDITING: return event.edit.windowID;
    case SDL_MOUSEMOTION: return event.motion.windowID;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: return event.button.windowID;
    case SDL_MOUSEWHEEL: return event.wheel.windowID;
    default: return 0;
  }
}

bool KeyPressed(ImGuiKey key) { return ImGui::IsKeyPressed(ImGui::GetKeyIndex(key), false); }

// The icon's mark at the left of the text: a red cross for errors, a blue question mark.
void DrawIcon(BoxIcon icon) {
  if (icon == BoxIcon::None) return;
  ImVec2 at = ImGui::GetCursorScreenPos();
  ImVec2 centre(at.x + IconRadius, at.y + IconRadius);
  ImDrawList* draw = ImGui::GetWindowDrawList();
  draw->AddCircleFilled(centre, IconRadius, icon == BoxIcon::Error ? IM_COL32(200, 40, 40, 255) : IM_COL32(40, 90, 200, 255));
  const char* mark = icon == BoxIcon::Error ? "x" : "?";
  ImVec2 size = ImGui::CalcTextSize(mark);
  draw->AddText(ImVec2(centre.x - size.x / 2, centre.y - size.y / 2), IM_COL32_WHITE, mark);
  ImGui::Dummy(ImVec2(IconRadius * 2, IconRadius * 2));
  ImGui::SameLine(0, 12);
}

// One frame of the box; returns the button pressed, if any. `size` is the size the contents
// want.
const BoxChoice* DrawBox(const BoxRequest& request, ImVec2& size) {
  ImGui::SetNextWindowPos(ImVec2(0, 0));
  ImGui::Begin("##box", nullptr,
               ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove | ImGuiWindowFlags_AlwaysAutoResize |
                   ImGuiWindowFlags_NoSavedSettings);
  DrawIcon(request.icon);
  // A long text (a file's path) wraps instead of making the box wider than the screen.
  ImGui::PushTextWrapPos(ImGui::GetCursorPosX() + TextWidth);
  ImGui::TextUnformatted(request.text.c_str());
  ImGui::PopTextWrapPos();
  ImGui::Spacing();
  const float row = request.choices.size() * (ButtonWidth + ImGui::GetStyle().ItemSpacing.x);
  ImGui::SetCursorPosX(std::max(ImGui::GetCursorPosX(), ImGui::GetWindowContentRegionMax().x - row));
  const BoxChoice* pressed = nullptr;
  for (size_t i = 0; i < request.choices.size(); ++i) {
    if (i) ImGui::SameLine();
    if (ImGui::Button(request.choices[i].label, ImVec2(ButtonWidth, 0))) pressed = &request.choices[i];
  }
  size = ImGui::GetWindowSize();
  ImGui::End();
  return pressed;
}

// The box's window, renderer and Dear ImGui context, put back as they were when it goes.
class BoxWindow {
 public:
  BoxWindow() : outer_(ImGui::GetCurrentContext()) {
    window_ = SDL_CreateWindow("", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1000, 600,
                               SDL_WINDOW_HIDDEN | SDL_WINDOW_SKIP_TASKBAR);
    if (window_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer_) return;
    context_ = ImGui::CreateContext();
    ImGui::SetCurrentContext(context_);
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;
    io.LogFilename = nullptr;
    ImGui::StyleColorsLight();
    AddInterfaceFont();
    ImGui_ImplSDL2_InitForSDLRenderer(window_);
    ImGui_ImplSDLRenderer_Init(renderer_);
  }
  ~BoxWindow() {
    if (context_) {
      ImGui_ImplSDLRenderer_Shutdown();
      ImGui_ImplSDL2_Shutdown();
      ImGui::DestroyContext(context_);
      ImGui::SetCurrentContext(outer_);
    }
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
  }
  BoxWindow(const BoxWindow&) = delete;
  BoxWindow& operator=(const BoxWindow&) = delete;

  bool Open() const { return context_ != nullptr; }
  SDL_Window* Window() const { return window_; }

  void Present() {
    SDL_SetRenderDrawColor(renderer_, 240, 240, 240, 255);
    SDL_RenderClear(renderer_);
    ImGui_ImplSDLRenderer_RenderDrawData(ImGui::GetDrawData());
    SDL_RenderPresent(renderer_);
  }

 private:
  ImGuiContext* outer_;
  ImGuiContext* context_ = nullptr;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
};

// The box's window takes the size its contents want, centred over the owner (or the screen).
void Fit(SDL_Window* box, SDL_Window* owner, ImVec2 size) {
  int width = static_cast<int>(std::ceil(size.x));
  int height = static_cast<int>(std::ceil(size.y));
  SDL_SetWindowSize(box, width, height);
  int x = SDL_WINDOWPOS_CENTERED;
  int y = SDL_WINDOWPOS_CENTERED;
  if (owner && !(SDL_GetWindowFlags(owner) & SDL_WINDOW_HIDDEN)) {
    int ownerX = 0, ownerY = 0, ownerWidth = 0, ownerHeight = 0;
    SDL_GetWindowPosition(owner, &ownerX, &ownerY);
    SDL_GetWindowSize(owner, &ownerWidth, &ownerHeight);
    x = ownerX + (ownerWidth - width) / 2;
    y = ownerY + (ownerHeight - height) / 2;
  }
  SDL_SetWindowPosition(box, x, y);
}

}  // namespace

BoxAnswer RunMessageBox(SDL_Window* owner, const BoxRequest& request) {
  auto unshown = [&] {
    LogError("lume: " + request.caption + ": " + request.text);
    return request.onEscape;
  };
  if (ShutdownSignalled()) return request.onEscape;
  if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return unshown();
  std::vector<SDL_Event> others;
  BoxAnswer answer = request.onEscape;
  {
    BoxWindow box;
    if (!box.Open()) return unshown();
    if (owner) SDL_SetWindowModalFor(box.Window(), owner);
    const Uint32 boxId = SDL_GetWindowID(box.Window());
    // The first frames only measure the contents, in a hidden window larger than any box (the
    // contents' size is bounded by the window's); the window then takes their size and shows.
    for (int frame = 0; !ShutdownSignalled(); ++frame) {
      bool closed = false;
      SDL_Event event;
      if (SDL_WaitEventTimeout(&event, frame < MeasuringFrames ? 0 : 50)) {
        do {
          const Uint32 target = EventWindow(event);
          if (target == boxId) {
            ImGui_ImplSDL2_ProcessEvent(&event);
            closed |= event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_CLOSE;
          } else if (event.type == SDL_WINDOWEVENT || event.type == SDL_QUIT) {
            others.push_back(event);
          }
        } while (SDL_PollEvent(&event));
      }
      ImGui_ImplSDLRenderer_NewFrame();
      ImGui_ImplSDL2_NewFrame();
      ImGui::NewFrame();
      ImVec2 size;
      const BoxChoice* pressed = DrawBox(request, size);
      ImGui::Render();
      if (pressed) {
        answer = pressed->answer;
        break;
      }
      if (closed || KeyPressed(ImGuiKey_Escape)) break;
      if (KeyPressed(ImGuiKey_Enter) || KeyPressed(ImGuiKey_KeyPadEnter)) {
        answer = request.onReturn;
        break;
      }
      // The caption comes once the window is shown: whoever looks for the box by its caption
      // finds a window that can be seen and given keys.
      if (frame == MeasuringFrames) {
        Fit(box.Window(), owner, size);
        SDL_ShowWindow(box.Window());
        SDL_RaiseWindow(box.Window());
        SDL_SetWindowTitle(box.Window(), request.caption.c_str());
      }
      box.Present();
    }
  }
  // The other windows' own events, kept back while the box ran, reach their loop now.
  for (SDL_Event& event : others) SDL_PushEvent(&event);
  return answer;
}

}  // namespace lume::platform
