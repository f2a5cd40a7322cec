// The modal and modeless interface of the SDL backend, drawn with Dear ImGui over the picture
// that was presented last. Modal elements run their own event loop until answered.
#pragma once

#include <SDL.h>

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/picture_placement.h"
#include "platform/platform.h"
#include "platform/ui.h"

namespace lume::platform {

// Adds the interface's Japanese face to the current Dear ImGui context (the built-in face when
// none is installed).
void AddInterfaceFont();

// What the interface draws on: the backend's window, renderer and the texture holding the
// picture presented last, and the height of the menu bar row above the picture (0 without one).
struct SdlView {
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  SDL_Texture* frame = nullptr;
  int frameWidth = PictureWidth;
  int frameHeight = PictureHeight;
  int menuBarHeight = 0;
};

class SdlUi {
 public:
  using AskYesNo = std::function<bool(const std::string& text, const std::string& caption)>;

  // The menu bar's row, in window pixels at every scale.
  static constexpr int MenuBarHeight = 22;

  explicit SdlUi(std::function<SdlView()> view) : view_(std::move(view)) {}
  ~SdlUi() { Shutdown(); }

  void SetMenuBar(const std::vector<MenuBarMenu>& menuBar) { menuBar_ = menuBar; }
  bool HasMenuBar() const { return !menuBar_.empty(); }

  int32_t TrackPopupMenu(const std::vector<MenuItem>& items, int32_t x, int32_t y);
  DialogResult ShowListDialog(const ListDialogLayout& layout);
  std::optional<std::string> ShowEditDialog(const EditDialogLayout& layout);
  std::optional<std::string> EditTextInPlace(const std::string& text, int x, int y, int width, int height,
                                             int maxCharacters);
  std::optional<std::string> ShowSaveAsDialog(const SaveAsLayout& layout, const AskYesNo& ask);

  void OpenListWindow(const ListWindowLayout& layout);
  void UpdateListWindow(const std::string& caption, const std::vector<std::string>& lines, int selection);
  void CloseListWindow();
  bool ListWindowOpen() const { return windowOpen_; }

  // While the menu bar is shown or the list window is open, events go to the interface first;
  // true when it took the event (the game must not see it). A click on the menu bar tracks its
  // menus until one is chosen or dismissed, as a modal loop; `command` is then the chosen
  // item's command (0 for none).
  bool TakeEvent(const SDL_Event& event, int32_t& command);
  // A click in the list window waiting to be posted: its command and the selected line.
  std::optional<std::pair<int32_t, int>> TakeListWindowCommand();
  // True when the picture is presented with the interface over it (the menu bar or the list
  // window); `PresentWithOverlay` then draws every presentation.
  bool HasOverlay() const;
  // Draws the picture, the menu bar and the list window over it; presents.
  void PresentWithOverlay();

  // Releases the interface's renderer objects (the display is going away).
  void Shutdown();

 private:
  bool Ensure();
  void NewFrame();
  void Draw(bool withInterface);
  // Runs `step` once per frame until it returns true; `closeRequested` is set when the window's
  // close box was used.
  void RunModal(const std::function<bool(bool closeRequested)>& step);
  PicturePlacement Placement() const;
  float Scale() const;
  float ToWindowX(int x) const;
  float ToWindowY(int y) const;
  // The interface that stays on screen: the menu bar and the list window. While a modal element
  // runs over them they are drawn without taking clicks.
  void DrawLasting(bool takesClicks);
  void DrawMenuBar(bool enabled);
  void DrawListWindow(bool takesClicks);
  int32_t TrackMenuBar();

  std::function<SdlView()> view_;
  bool initialised_ = false;
  std::vector<MenuBarMenu> menuBar_;
  // While the menu bar is tracked: the chosen command and whether a menu is open.
  bool tracking_ = false;
  int32_t menuChosen_ = 0;
  bool menuOpen_ = false;
  bool windowOpen_ = false;
  ListWindowLayout window_;
  int windowSelection_ = 0;
  std::optional<std::pair<int32_t, int>> windowCommand_;
  // The folder the save-as dialog opens on: the one a file was last saved in.
  std::string saveAsFolder_;
};

}  // namespace lume::platform
