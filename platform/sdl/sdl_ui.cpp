/*
 * Draws the SDL backend's interface with Dear ImGui over the last presented picture. Each modal
 * element (popup menu, list, edit, in-place edit and save-as dialogs, menu bar tracking) runs
 * RunModal, which pumps SDL events into ImGui and calls the element's step once per frame. The
 * menu bar and the modeless list window are redrawn on every frame by DrawLasting, both inside
 * modal loops and from PresentWithOverlay. The ImGui context is created lazily by Ensure and needs
 * a renderer. Game coordinates are picture pixels and go through Placement and Scale to window
 * pixels, and list window clicks are stored until the message loop takes them.
 */
#include "platform/sdl/sdl_ui.h"

#include <fontconfig/fontconfig.h>
#include <imgui.h>
#include <imgui_impl_sdl.h>
#include <imgui_impl_sdlrenderer.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "platform/files.h"
#include "platform/folder_listing.h"
#include "platform/shutdown_signals.h"

namespace lume::platform {
namespace {

// Asks fontconfig for its best match to a Japanese IPAGothic pattern and returns the matched
// file's path. The path is empty when fontconfig cannot load its configuration or the match has no
// file.
std::string InterfaceFontPath() {
  std::string path;
  FcConfig* config = FcInitLoadConfigAndFonts();
  if (!config) return path;
  FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>("IPAGothic:lang=ja"));
  FcConfigSubstitute(config, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  if (FcPattern* match = FcFontMatch(config, pattern, &result)) {
    FcChar8* file = nullptr;
    // The string points into the match, so it is copied into path before the match is destroyed on
    // the next line.
    if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) path = reinterpret_cast<char*>(file);
    FcPatternDestroy(match);
  }
  FcPatternDestroy(pattern);
  FcConfigDestroy(config);
  return path;
}

// Passing false for repeat makes a held key count once, so holding Escape or Enter does not fire
// again on later frames.
bool KeyPressed(ImGuiKey key) { return ImGui::IsKeyPressed(ImGui::GetKeyIndex(key), false); }

// A text buffer for an input field that holds at most `maxCharacters` characters.
struct TextBuffer {
  // Reserves room for maxCharacters characters of up to four UTF-8 bytes each, plus the
  // terminator. For example, 255 characters give 1021 bytes, and a limit of zero or less still
  // gets room for one character.
  TextBuffer(const std::string& text, int maxCharacters)
      : data(static_cast<size_t>(std::max(maxCharacters, 1)) * 4 + 1, '\0'), limit(maxCharacters) {
    std::string initial = TruncateCharacters(text, maxCharacters);
    // The copy stops one byte short of the end, so the zero terminator ImGui reads always remains.
    std::memcpy(data.data(), initial.data(), std::min(initial.size(), data.size() - 1));
  }
  // Reads up to the first zero byte and cuts the result to the limit again.
  std::string Text() const { return TruncateCharacters(std::string(data.data()), limit); }
  std::vector<char> data;
  int limit;
};

// Runs after every edit of an InputField. When TruncateCharacters keeps less than the edited text,
// the bytes past the kept part are deleted, so the field never holds more than the limit. It
// returns 0 because the callback's return value is not used for edit events.
int LimitCharacters(ImGuiInputTextCallbackData* data) {
  auto* buffer = static_cast<TextBuffer*>(data->UserData);
  std::string text(data->Buf, static_cast<size_t>(data->BufTextLen));
  std::string cut = TruncateCharacters(text, buffer->limit);
  if (cut.size() != text.size()) {
    data->DeleteChars(static_cast<int>(cut.size()), static_cast<int>(text.size() - cut.size()));
  }
  return 0;
}

// Returns true only when Enter is pressed in the field, because of EnterReturnsTrue. The buffer is
// edited in place and also passed to LimitCharacters as user data.
bool InputField(const char* id, TextBuffer& buffer, float width) {
  ImGui::SetNextItemWidth(width);
  return ImGui::InputText(id, buffer.data.data(), buffer.data.size(),
                          ImGuiInputTextFlags_EnterReturnsTrue | ImGuiInputTextFlags_CallbackEdit, LimitCharacters,
                          &buffer);
}

}  // namespace

// The gothic the game's text uses, found through fontconfig once: every message box loads it
// into a context of its own.
void AddInterfaceFont() {
  // A function-local static, so fontconfig is queried on the first call only and every later
  // context reuses the path.
  static const std::string path = InterfaceFontPath();
  ImGuiIO& io = ImGui::GetIO();
  if (!path.empty() && io.Fonts->AddFontFromFileTTF(path.c_str(), 16.0f, nullptr, io.Fonts->GetGlyphRangesJapanese())) {
    return;
  }
  // reported limits the error to one line per process, however many contexts fall back to the
  // built-in face.
  static bool reported = false;
  if (!reported) {
    LogError("lume: no Japanese interface font found (install fonts-ipafont-gothic); menus use the built-in font");
  }
  reported = true;
  io.Fonts->AddFontDefault();
}

// The renderer is checked on every call, so this returns false whenever the view has none. The
// context itself is created only once.
bool SdlUi::Ensure() {
  SdlView view = view_();
  if (!view.renderer) return false;
  if (initialised_) return true;
  IMGUI_CHECKVERSION();
  ImGui::CreateContext();
  ImGuiIO& io = ImGui::GetIO();
  // With no ini or log file, window positions and sizes are not written to disk between runs.
  io.IniFilename = nullptr;
  io.LogFilename = nullptr;
  ImGui::StyleColorsLight();
  ImGuiStyle& style = ImGui::GetStyle();
  style.WindowRounding = 2.0f;
  style.FrameRounding = 2.0f;
  AddInterfaceFont();
  ImGui_ImplSDL2_InitForSDLRenderer(view.window);
  ImGui_ImplSDLRenderer_Init(view.renderer);
  initialised_ = true;
  return true;
}

// Tears down in the reverse order of Ensure's setup. Clearing initialised_ lets a later Ensure
// build everything again.
void SdlUi::Shutdown() {
  if (!initialised_) return;
  ImGui_ImplSDLRenderer_Shutdown();
  ImGui_ImplSDL2_Shutdown();
  ImGui::DestroyContext();
  initialised_ = false;
}

// The picture's place in the window: below the menu bar row (when shown), scaled with its aspect
// kept and centred (platform/picture_placement.h), as the backend presents it.
PicturePlacement SdlUi::Placement() const {
  // Recomputed on every call from the renderer's current output size, so a resized window is
  // followed without stored state.
  SdlView view = view_();
  int width = 0;
  int height = 0;
  SDL_GetRendererOutputSize(view.renderer, &width, &height);
  return PlacePicture(width, height, view.menuBarHeight);
}

// Gives window pixels per picture pixel. With a placement 1600 wide and a frameWidth of 800, Scale
// is 2 and ToWindowX(10) is placement.x + 20.
float SdlUi::Scale() const { return static_cast<float>(Placement().width) / view_().frameWidth; }

float SdlUi::ToWindowX(int x) const { return Placement().x + x * Scale(); }

float SdlUi::ToWindowY(int y) const { return Placement().y + y * Scale(); }

void SdlUi::NewFrame() {
  ImGui_ImplSDLRenderer_NewFrame();
  ImGui_ImplSDL2_NewFrame();
  ImGui::NewFrame();
}

// The picture letterboxed into the window in window pixels, then the interface over it.
void SdlUi::Draw(bool withInterface) {
  SdlView view = view_();
  // Clearing to black leaves the bars around the letterboxed picture black.
  SDL_SetRenderDrawColor(view.renderer, 0, 0, 0, 255);
  SDL_RenderClear(view.renderer);
  PicturePlacement placement = Placement();
  SDL_Rect target{placement.x, placement.y, placement.width, placement.height};
  // Without a frame texture, only the black background and the interface are drawn.
  if (view.frame) SDL_RenderCopy(view.renderer, view.frame, nullptr, &target);
  if (withInterface) ImGui_ImplSDLRenderer_RenderDrawData(ImGui::GetDrawData());
  SDL_RenderPresent(view.renderer);
}

// Does nothing when Ensure fails, so callers then return the results they started with.
void SdlUi::RunModal(const std::function<bool(bool closeRequested)>& step) {
  if (!Ensure()) return;
  for (;;) {
    // A termination signal closes the element as its close box would; the message loop then
    // ends the program.
    bool closeRequested = ShutdownSignalled();
    SDL_Event event;
    // Waiting at most 50 ms keeps frames coming without input, so a shutdown signal is still seen.
    // Once an event arrives, all queued events are drained before the frame is built.
    if (SDL_WaitEventTimeout(&event, 50)) {
      do {
        ImGui_ImplSDL2_ProcessEvent(&event);
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_CLOSE) closeRequested = true;
      } while (SDL_PollEvent(&event));
    }
    NewFrame();
    // The lasting interface is drawn with clicks off. The menu bar and list window stay visible
    // behind the modal element but post no commands.
    DrawLasting(false);
    bool done = step(closeRequested);
    // Render closes the ImGui frame even on the last step, so every NewFrame is paired with a
    // Render.
    ImGui::Render();
    if (done) break;
    Draw(true);
  }
  // The last picture shows what stays once the modal element is gone.
  NewFrame();
  // One more frame without the element, so the window does not keep showing it after it ends.
  DrawLasting(false);
  ImGui::Render();
  Draw(true);
}

// Returns the chosen item's command. It returns 0 when the menu is dismissed by Escape, the close
// box or a click outside, and also when the interface cannot be created.
int32_t SdlUi::TrackPopupMenu(const std::vector<MenuItem>& items, int32_t x, int32_t y) {
  int32_t chosen = 0;
  bool opened = false;
  RunModal([&](bool closeRequested) {
    if (closeRequested || KeyPressed(ImGuiKey_Escape)) return true;
    if (!opened) {
      // The popup is opened on the first frame only. Once ImGui closes it, BeginPopup returns
      // false and the loop ends with nothing chosen.
      ImGui::OpenPopup("popup");
      opened = true;
    }
    // x and y are picture coordinates, mapped to the matching window point on every frame.
    ImGui::SetNextWindowPos(ImVec2(ToWindowX(x), ToWindowY(y)));
    if (!ImGui::BeginPopup("popup")) return true;
    for (const MenuItem& item : items) {
      if (ImGui::MenuItem(item.text.c_str(), nullptr, false, !item.grayed)) chosen = item.command;
    }
    ImGui::EndPopup();
    return chosen != 0;
  });
  return chosen;
}

DialogResult SdlUi::ShowListDialog(const ListDialogLayout& layout) {
  // Copied so the dialog lists its own lines, which are the ones handed to onButton.
  std::vector<std::string> lines = layout.lines;
  // Keeps the selection inside the list: with 5 lines a selection of 9 becomes 4, and an empty
  // list gives 0.
  int selection = std::clamp(layout.selection, 0, std::max(0, static_cast<int>(lines.size()) - 1));
  DialogResult result{layout.cancelId, selection, {}};
  RunModal([&](bool closeRequested) {
    if (closeRequested || KeyPressed(ImGuiKey_Escape)) {
      result = DialogResult{layout.cancelId, selection, {}};
      return true;
    }
    ImGui::SetNextWindowPos(ImVec2(ToWindowX(400), ToWindowY(300)), ImGuiCond_Always, ImVec2(0.5f, 0.5f));
    ImGui::SetNextWindowSize(ImVec2(520, 420), ImGuiCond_Always);
    bool open = true;
    // The ### part fixes the window's ImGui ID, so a changed caption does not make a new window.
    ImGui::Begin((layout.caption + "###list").c_str(), &open, ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoCollapse);
    int32_t pressed = 0;
    if (ImGui::BeginListBox("##lines", ImVec2(-1, -40))) {
      for (int i = 0; i < static_cast<int>(lines.size()); ++i) {
        if (ImGui::Selectable(lines[i].c_str(), i == selection, ImGuiSelectableFlags_AllowDoubleClick)) {
          selection = i;
          // Double-clicking a line acts like pressing the first button.
          if (ImGui::IsMouseDoubleClicked(ImGuiMouseButton_Left) && !layout.buttons.empty()) {
            pressed = layout.buttons.front().id;
          }
        }
      }
      ImGui::EndListBox();
    }
    for (size_t i = 0; i < layout.buttons.size(); ++i) {
      if (i) ImGui::SameLine();
      if (ImGui::Button(layout.buttons[i].label.c_str(), ImVec2(90, 0))) pressed = layout.buttons[i].id;
    }
    if (KeyPressed(ImGuiKey_Enter) && !layout.buttons.empty()) pressed = layout.buttons.front().id;
    ImGui::End();
    // The title bar's close box reports cancelId, as Escape does.
    if (!open) pressed = layout.cancelId;
    if (pressed == 0) return false;
    auto button = std::find_if(layout.buttons.begin(), layout.buttons.end(),
                               [&](const DialogButton& b) { return b.id == pressed; });
    // A button whose ends is false runs onButton and keeps the dialog open. Any other id ends the
    // dialog, including a cancelId that matches no button.
    if (button != layout.buttons.end() && !button->ends) {
      if (layout.onButton) layout.onButton(pressed, selection, lines);
      return false;
    }
    result = DialogResult{pressed, selection, {}};
    return true;
  });
  return result;
}

std::optional<std::string> SdlUi::ShowEditDialog(const EditDialogLayout& layout) {
  // result stays empty on Escape, Cancel or the close box. Only Enter in the field or OK yields
  // the text.
  TextBuffer buffer(layout.text, layout.maxCharacters);
  std::optional<std::string> result;
  bool first = true;
  RunModal([&](bool closeRequested) {
    if (closeRequested || KeyPressed(ImGuiKey_Escape)) return true;
    ImGui::SetNextWindowPos(ImVec2(ToWindowX(400), ToWindowY(300)), ImGuiCond_Always, ImVec2(0.5f, 0.5f));
    bool open = true;
    ImGui::Begin((layout.caption + "###edit").c_str(), &open,
                 ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoCollapse | ImGuiWindowFlags_AlwaysAutoResize);
    ImGui::TextUnformatted(layout.label.c_str());
    if (!layout.detail.empty()) ImGui::TextUnformatted(layout.detail.c_str());
    // Focus goes to the field on the first frame only, so later frames leave focus where the user
    // puts it.
    if (first) ImGui::SetKeyboardFocusHere();
    first = false;
    bool confirmed = InputField("##value", buffer, 240);
    confirmed |= ImGui::Button("OK", ImVec2(90, 0));
    ImGui::SameLine();
    bool cancelled = ImGui::Button("キャンセル", ImVec2(90, 0)) || !open;
    ImGui::End();
    if (confirmed) result = buffer.Text();
    return confirmed || cancelled;
  });
  return result;
}

std::optional<std::string> SdlUi::EditTextInPlace(const std::string& text, int x, int y, int width, int height,
                                                  int maxCharacters) {
  TextBuffer buffer(text, maxCharacters);
  std::optional<std::string> result;
  bool first = true;
  // Tells SDL the field's rectangle in window pixels, so an input method can place its candidates
  // near it. height is used only here, since the ImGui window sizes itself.
  SDL_Rect inputRect{static_cast<int>(ToWindowX(x)), static_cast<int>(ToWindowY(y)),
                     static_cast<int>(width * Scale()), static_cast<int>(height * Scale())};
  SDL_SetTextInputRect(&inputRect);
  RunModal([&](bool closeRequested) {
    // Only Enter confirms, as there are no buttons. Escape or the close box ends with an empty
    // result.
    if (closeRequested || KeyPressed(ImGuiKey_Escape)) return true;
    ImGui::SetNextWindowPos(ImVec2(ToWindowX(x), ToWindowY(y)));
    ImGui::SetNextWindowSize(ImVec2(width * Scale(), 0));
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(0, 0));
    ImGui::Begin("##inplace", nullptr,
                 ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove | ImGuiWindowFlags_AlwaysAutoResize);
    if (first) ImGui::SetKeyboardFocusHere();
    first = false;
    bool confirmed = InputField("##text", buffer, width * Scale());
    ImGui::End();
    ImGui::PopStyleVar();
    if (confirmed) result = buffer.Text();
    return confirmed;
  });
  return result;
}

std::optional<std::string> SdlUi::ShowSaveAsDialog(const SaveAsLayout& layout, const AskYesNo& ask) {
  // The first save-as opens on HOME, else the current working directory, else the root. Later ones
  // open where the last file was saved.
  if (saveAsFolder_.empty()) {
    char cwd[4096] = {0};
    const char* home = std::getenv("HOME");
    saveAsFolder_ = home && *home ? home : (::getcwd(cwd, sizeof cwd) ? cwd : "/");
  }
  TextBuffer folder(saveAsFolder_, 1024);
  TextBuffer name(layout.fileName, 255);
  int filter = 0;
  std::string listed;
  int listedFilter = -1;
  std::vector<FolderEntry> entries;
  std::optional<std::string> result;
  RunModal([&](bool closeRequested) {
    if (closeRequested || KeyPressed(ImGuiKey_Escape)) return true;
    // With no filters, filter 0 is past the list and every file is listed through *.*.
    const std::string pattern = filter < static_cast<int>(layout.filters.size())
                                    ? layout.filters[static_cast<size_t>(filter)].pattern
                                    : std::string("*.*");
    // The folder is listed again only when its text or the filter has changed, not on every frame.
    if (folder.Text() != listed || filter != listedFilter) {
      listed = folder.Text();
      listedFilter = filter;
      entries = ListFolder(listed, pattern);
    }
    ImGui::SetNextWindowPos(ImVec2(ToWindowX(400), ToWindowY(300)), ImGuiCond_Always, ImVec2(0.5f, 0.5f));
    bool open = true;
    ImGui::Begin((layout.caption + "###saveas").c_str(), &open,
                 ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoCollapse | ImGuiWindowFlags_AlwaysAutoResize);
    ImGui::TextUnformatted("フォルダ");
    InputField("##folder", folder, 360);
    ImGui::SameLine();
    std::string chosenFolder;
    if (ImGui::Button("上へ", ImVec2(52, 0))) chosenFolder = ParentFolder(listed);
    if (ImGui::BeginListBox("##files", ImVec2(420, 180))) {
      for (const FolderEntry& entry : entries) {
        const std::string label = entry.folder ? entry.name + "/" : entry.name;
        if (!ImGui::Selectable(label.c_str(), !entry.folder && entry.name == name.Text())) continue;
        if (entry.folder) {
          // Entering a subfolder appends its name with exactly one slash between, whether or not
          // the listed path already ends in one.
          chosenFolder = listed + (listed.ends_with('/') ? "" : "/") + entry.name;
        } else {
          name = TextBuffer(entry.name, 255);
        }
      }
      ImGui::EndListBox();
    }
    // The folder buffer is replaced after the list box has been drawn, so the new folder is listed
    // from the next frame.
    if (!chosenFolder.empty()) folder = TextBuffer(chosenFolder, 1024);
    ImGui::TextUnformatted("ファイル名");
    bool confirmed = InputField("##name", name, 420);
    ImGui::TextUnformatted("ファイルの種類");
    ImGui::SetNextItemWidth(420);
    // With no filters, the combo shows an empty preview and offers nothing.
    const char* preview = layout.filters.empty() ? "" : layout.filters[static_cast<size_t>(filter)].name.c_str();
    if (ImGui::BeginCombo("##filter", preview)) {
      for (size_t i = 0; i < layout.filters.size(); ++i) {
        if (ImGui::Selectable(layout.filters[i].name.c_str(), static_cast<int>(i) == filter)) filter = static_cast<int>(i);
      }
      ImGui::EndCombo();
    }
    confirmed |= ImGui::Button("保存", ImVec2(90, 0));
    ImGui::SameLine();
    bool cancelled = ImGui::Button("キャンセル", ImVec2(90, 0)) || !open;
    ImGui::End();
    if (cancelled) return true;
    // Saving with an empty name is ignored and the dialog stays open.
    if (!confirmed || name.Text().empty()) return false;
    std::string path = folder.Text();
    if (!path.empty() && path.back() != '/') path += '/';
    path += name.Text();
    // The default extension is added only when the last path component has no dot. With extension
    // sav, game becomes game.sav while game.old stays as it is. When the path has no slash,
    // rfind's npos plus one wraps to 0, so the whole name is searched.
    if (path.find('.', path.rfind('/') + 1) == std::string::npos && !layout.defaultExtension.empty()) {
      path += "." + layout.defaultExtension;
    }
    // When the user declines to overwrite, the dialog stays open for another name.
    if (FileExists(path) && !ask(path + " は既に存在します。\n上書きしますか?", layout.caption)) return false;
    // The folder is remembered only on a successful save.
    saveAsFolder_ = folder.Text();
    result = path;
    return true;
  });
  return result;
}

void SdlUi::OpenListWindow(const ListWindowLayout& layout) {
  window_ = layout;
  windowSelection_ = 0;
  windowCommand_.reset();
  // The window counts as open only when the interface could be created.
  windowOpen_ = Ensure();
}

void SdlUi::UpdateListWindow(const std::string& caption, const std::vector<std::string>& lines, int selection) {
  window_.caption = caption;
  window_.lines = lines;
  // The selection is stored as given. DrawListWindow posts -1 for it when it is not below the line
  // count.
  windowSelection_ = selection;
}

void SdlUi::CloseListWindow() {
  windowOpen_ = false;
  // A click not yet taken is dropped along with the window.
  windowCommand_.reset();
}

// Each posted click is returned once and then cleared.
std::optional<std::pair<int32_t, int>> SdlUi::TakeListWindowCommand() {
  std::optional<std::pair<int32_t, int>> command = windowCommand_;
  windowCommand_.reset();
  return command;
}

bool SdlUi::HasOverlay() const { return windowOpen_ || view_().menuBarHeight > 0; }

bool SdlUi::TakeEvent(const SDL_Event& event, int32_t& command) {
  command = 0;
  // Without the menu bar or the list window, or before the context exists, the game gets every
  // event and ImGui sees none.
  if (!HasOverlay() || !initialised_) return false;
  ImGui_ImplSDL2_ProcessEvent(&event);
  ImGuiIO& io = ImGui::GetIO();
  // The menu bar row is no part of the picture: its clicks never reach the game.
  auto inMenuBar = [&](int y) { return view_().menuBarHeight > 0 && y < ToWindowY(0); };
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
      if (inMenuBar(event.button.y)) {
        // Only a left click starts menu tracking. Other buttons clicked in the row are swallowed
        // without a command.
        if (event.button.button == SDL_BUTTON_LEFT) command = TrackMenuBar();
        return true;
      }
      // WantCaptureMouse comes from the last ImGui frame, so a click over an ImGui window belongs
      // to the interface.
      return io.WantCaptureMouse;
    case SDL_MOUSEBUTTONUP:
      return inMenuBar(event.button.y) || io.WantCaptureMouse;
    case SDL_MOUSEWHEEL:
      return io.WantCaptureMouse;
    case SDL_KEYDOWN:
      return io.WantCaptureKeyboard;
    // Other events, such as mouse motion, reach the game even though ImGui has also seen them.
    default:
      return false;
  }
}

int32_t SdlUi::TrackMenuBar() {
  // tracking_ lets DrawMenuBar take clicks, although RunModal draws the lasting interface with
  // clicks off. DrawMenuBar fills menuChosen_ during the same frame, before step reads it.
  menuChosen_ = 0;
  tracking_ = true;
  int frames = 0;
  RunModal([&](bool closeRequested) {
    if (closeRequested || KeyPressed(ImGuiKey_Escape)) {
      menuChosen_ = 0;
      return true;
    }
    // The click that opened the tracking opens its menu in the first frames; once no menu is
    // open any more (a click elsewhere, the title clicked again) the tracking ends.
    return menuChosen_ != 0 || (++frames > 2 && !menuOpen_);
  });
  tracking_ = false;
  // Returns 0 when tracking ended without a choice.
  return menuChosen_;
}

void SdlUi::DrawLasting(bool takesClicks) {
  // Whether the bar is drawn depends on menuBarHeight, the row the view keeps, not on whether
  // menuBar_ has menus.
  if (view_().menuBarHeight > 0) DrawMenuBar(takesClicks || tracking_);
  if (windowOpen_) DrawListWindow(takesClicks);
}

// With MenuBarHeight 22 and a 16-pixel font, the vertical frame padding is 3 on each side, so the
// bar fills its row. A font taller than the row gets no padding.
void SdlUi::DrawMenuBar(bool enabled) {
  // The bar's height is the row the window keeps for it, whatever the interface font's size.
  ImGui::PushStyleVar(ImGuiStyleVar_FramePadding,
                      ImVec2(ImGui::GetStyle().FramePadding.x, std::max(0.0f, (MenuBarHeight - ImGui::GetFontSize()) / 2)));
  // menuOpen_ is recomputed on every frame and is true only when some menu's BeginMenu returned
  // true.
  menuOpen_ = false;
  if (ImGui::BeginMainMenuBar()) {
    for (const MenuBarMenu& menu : menuBar_) {
      // Titles drawn with enabled false do not open, so outside tracking the bar is shown but its
      // menus never open.
      if (!ImGui::BeginMenu(menu.title.c_str(), enabled)) continue;
      menuOpen_ = true;
      for (const MenuItem& item : menu.items) {
        if (ImGui::MenuItem(item.text.c_str(), nullptr, false, !item.grayed)) menuChosen_ = item.command;
      }
      ImGui::EndMenu();
    }
    ImGui::EndMainMenuBar();
  }
  ImGui::PopStyleVar();
}

void SdlUi::DrawListWindow(bool takesClicks) {
  // FirstUseEver lets the user move and resize the window, which then keeps its place.
  ImGui::SetNextWindowPos(ImVec2(ToWindowX(10), ToWindowY(10)), ImGuiCond_FirstUseEver);
  ImGui::SetNextWindowSize(ImVec2(300, 380), ImGuiCond_FirstUseEver);
  bool open = true;
  int32_t pressed = 0;
  // The fixed ### ID keeps the window's place when UpdateListWindow changes the caption.
  ImGui::Begin((window_.caption + "###listwindow").c_str(), &open, ImGuiWindowFlags_NoCollapse);
  if (ImGui::BeginListBox("##lines", ImVec2(-1, -40))) {
    for (int i = 0; i < static_cast<int>(window_.lines.size()); ++i) {
      if (ImGui::Selectable(window_.lines[i].c_str(), i == windowSelection_)) windowSelection_ = i;
    }
    ImGui::EndListBox();
  }
  for (size_t i = 0; i < window_.buttons.size(); ++i) {
    if (i) ImGui::SameLine();
    if (ImGui::Button(window_.buttons[i].label.c_str(), ImVec2(90, 0))) pressed = window_.buttons[i].id;
  }
  ImGui::End();
  // The close box posts command 2, as a button with that id would.
  if (!open) pressed = 2;
  // The click is posted to the message loop, which runs the window's command between steps.
  if (pressed && takesClicks) {
    // A selection that is not below the line count, for example on an empty list, is posted as -1.
    // Clicks made while a modal loop draws the window are dropped.
    int selection = windowSelection_ < static_cast<int>(window_.lines.size()) ? windowSelection_ : -1;
    windowCommand_ = std::make_pair(pressed, selection);
  }
}

void SdlUi::PresentWithOverlay() {
  // Without an overlay, or without a renderer, the picture alone is presented.
  if (!HasOverlay() || !Ensure()) {
    Draw(false);
    return;
  }
  NewFrame();
  // Here the lasting interface takes clicks, unlike inside modal loops.
  DrawLasting(true);
  ImGui::Render();
  Draw(true);
}

}  // namespace lume::platform
