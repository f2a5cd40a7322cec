// The modal and modeless interface drawn over the game's picture: pop-up menus, the menu bar's
// menus, list dialogs, value and text editors, the save-as dialog, and the modeless list window.
// The SDL backend draws them with an immediate-mode interface over the presented picture (the
// menu bar in a row of its own above it) and runs modal ones, the menu bar's tracking included,
// in a loop of their own, so no logic step runs while one is open. The headless backend answers
// them from the events file (`menu`, `menubar`, `dialog`, `window`, `savefile`) and traces what
// was offered. All texts are UTF-8; positions and rectangles are in the 800 x 600 picture's
// coordinates.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/messages.h"

namespace lume::platform {

struct MenuItem {
  int32_t command = 0;
  std::string text;
  bool grayed = false;
};

// A pop-up of the main window's menu bar. Choosing one of its items posts a `Command` message
// with the item's command to the main window, as a pop-up menu's choice does.
struct MenuBarMenu {
  std::string title;
  std::vector<MenuItem> items;
};

// Shows a pop-up menu with its top-left corner at (x, y), kept inside the picture. Returns the
// chosen command, or 0 when the menu was dismissed. `name` identifies the menu in the trace.
int32_t TrackPopupMenu(const std::string& name, const std::vector<MenuItem>& items, int32_t x, int32_t y);

struct DialogButton {
  int32_t id = 0;
  std::string label;
  bool ends = true;  // false: the button acts through `onButton` and the dialog stays open
};

struct ListDialogLayout {
  std::string name;     // the dialog's resource name, for the trace
  std::string caption;
  std::vector<std::string> lines;
  int selection = 0;
  std::vector<DialogButton> buttons;  // the first is the default (double click, Return)
  int32_t cancelId = 2;               // what closing the dialog or Escape ends with
  // Called for buttons that do not end the dialog, with the selected line; may replace `lines`.
  // Headless, the `dialog press ID N` answer presses one, and the dialog takes the next answer.
  std::function<void(int32_t button, int selection, std::vector<std::string>& lines)> onButton;
};

struct DialogResult {
  int32_t button = 0;  // the id of the button that ended the dialog
  int selection = -1;
  std::string text;
};

// Modal list dialog.
DialogResult ShowListDialog(const ListDialogLayout& layout);

struct EditDialogLayout {
  std::string name;
  std::string caption;
  std::string label;     // the text shown above the field
  std::string text;      // the field's initial text
  int maxCharacters = 64;
  std::string detail;    // a line under the label: what the value belongs to
};

// Modal dialog with one text field and OK / Cancel: the typed text, or nothing on Cancel.
std::optional<std::string> ShowEditDialog(const EditDialogLayout& layout);

// A borderless one-line editor placed over `rect` (x, y, width, height): Return confirms with
// at most `maxCharacters` characters, Escape cancels. Japanese input goes through the input
// method of the desktop.
std::optional<std::string> EditTextInPlace(const std::string& name, const std::string& text, int x, int y,
                                           int width, int height, int maxCharacters);

// A choice of the files the save-as dialog lists: its name and its pattern ("*.wav", "*.*").
struct SaveAsFilter {
  std::string name;
  std::string pattern;
};

struct SaveAsLayout {
  std::string caption;
  std::string fileName;          // the file name field's initial text
  std::string defaultExtension;  // without the dot; added to a name typed without one
  std::vector<SaveAsFilter> filters;  // the first is chosen at first
};

// The save-as dialog: a folder (the one chosen last, at first the home folder) with its files
// that match the chosen filter, and a file name; an existing file is replaced only after a Yes
// to the overwrite question. Returns the chosen path, or nothing when cancelled.
std::optional<std::string> ShowSaveAsDialog(const SaveAsLayout& layout);

// The modeless list window (one at a time). It is drawn over the picture at every presentation
// and serviced by the message loop: a click on one of its buttons (or its close box, command 2)
// becomes a `ListWindowCommand` message, which the loop's dispatch hands to `onCommand`, as are
// the commands the program posts to the window itself. Headless, the events file's `window`
// verb clicks a button.
struct ListWindowLayout {
  std::string name;
  std::string caption;
  std::vector<std::string> lines;
  std::vector<DialogButton> buttons;
  std::function<void(int32_t command, int selection)> onCommand;
};
void OpenListWindow(const ListWindowLayout& layout);
// Runs a `ListWindowCommand` message through the open window's `onCommand` (nothing when the
// window is closed).
void RunListWindowCommand(const Message& message);
void UpdateListWindow(const std::string& caption, const std::vector<std::string>& lines, int selection);
void CloseListWindow();
bool ListWindowOpen();

// The first `maxCharacters` characters (code points) of UTF-8 `text`.
std::string TruncateCharacters(const std::string& text, int maxCharacters);


}  // namespace lume::platform
