// The one door between the game and the machine.
//
// Game folders (app, gfx, script, sound, save, screens, video) reach the window, the message
// queue, presentation, message boxes, the ticker, files and the clock only through the functions
// declared here and in the other headers of this folder. Two backends implement them: the SDL2
// backend (a real window) and the headless backend (virtual ticks, scripted input). Which one
// runs is chosen once at start-up by `UseSdlBackend` or `UseHeadlessBackend`.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/files.h"
#include "platform/messages.h"
#include "platform/picture_size.h"
#include "platform/trace.h"
#include "platform/ui.h"
#include "platform/window_scale.h"

namespace lume::platform {

// ---- window and message loop ---------------------------------------------------------------

// The game's window procedure. Rows that handle a message and want no default processing
// return `Handled`; all others return `Default` and the platform applies its default handling
// (a close message destroys the window, a right-button release raises the context menu).
enum class ProcResult { Default, Handled };
using WindowProcedure = ProcResult (*)(const Message& message);

struct WindowLayout {
  const char* title = "";         // UTF-8
  const uint32_t* icon = nullptr; // iconSize x iconSize pixels, 0xAARRGGBB, top row first
  int iconSize = 0;
  int clientWidth = PictureWidth;
  int clientHeight = PictureHeight;
  // The menu bar, one row above the client area (debug mode); empty: the window has none.
  std::vector<MenuBarMenu> menuBar;
  // The window shows the client area this many times larger (the menu bar keeps its height).
  WindowScale scale;
  WindowProcedure procedure = nullptr;
};

enum class CreateWindowResult { Created, OtherInstanceRaised, Failed };

// Creates and shows the main window, applying the single-instance rule for `instanceKey` (the
// game folder): when another copy runs for the same key, that copy is raised and this call
// returns `OtherInstanceRaised` without creating anything. A new window is shown, active and
// focused; the messages that announce this (size, activation) are queued.
CreateWindowResult CreateMainWindow(const WindowLayout& layout, const std::string& instanceKey);

// What the game keeps when its display is lost (the display server ended or the connection
// broke): `keep` runs once, with no window or display left to call, and the program then ends
// with exit code 1, since nothing can be shown any more.
void SetDisplayLostHandler(void (*keep)());

// Destroys the main window: the window procedure receives `Destroy` at once (sent, not posted).
void DestroyMainWindow();
bool MainWindowExists();

// Message queue primitives of the loop: look without removing, take one, block for one.
bool PeekMessage();
bool GetMessage(Message& out);
void WaitMessage();
void PostMessage(const Message& message);
void PostQuitMessage(int exitCode);
// Sends a message straight to the window procedure and applies the default processing.
void DispatchMessage(const Message& message);
// Removes queued messages of the kinds from `first` through `last` (in MessageKind order).
void RemoveMessages(MessageKind first, MessageKind last);

// Sleeps the main thread. The headless backend advances its virtual time instead.
void SleepMilliseconds(int milliseconds);
// What the loop has to do, as far as its sleep is concerned.
enum class LoopIdle : uint8_t {
  Busy,         // a tick waits for its logic step
  NextTick,     // nothing until the next tick or a message
  NextMessage,  // nothing until a message: the coming ticks' steps would change nothing, so they
                // may fire late, at once, with the step that follows the message
};
// Tells the backend how to see what the loop has to do; the loop's sleep lasts until what it
// waits for comes.
void SetLoopIdleTest(LoopIdle (*test)());

// Cursor position in logical client coordinates (800 x 600 picture, may lie outside it).
struct Point {
  int32_t x = 0;
  int32_t y = 0;
};
Point CursorPosition();

// Minimises or restores the main window.
void MinimiseMainWindow();

// Hides the main window while another program has the screen, and shows it again afterwards,
// restored and raised. The focus that the window loses by being hidden is not reported as a
// deactivation: the game did not lose the player to another program.
void HideMainWindow();
void RestoreMainWindow();

// ---- display --------------------------------------------------------------------------------

// Results of the display operations, in the system's terms.
enum class DisplayResult {
  Ok,
  OtherProgramHoldsDisplay,  // skip this presentation and try again later
  WrongMode,                 // the desktop changed under us: create the display again
  SurfaceLost,               // restore the surfaces, then go on
  Failed,                    // fatal
};

DisplayResult CreateDisplay(int width, int height);
void ReleaseDisplay();
bool DisplayExists();
DisplayResult TestDisplay();
DisplayResult RestoreDisplay();
// Shows a 24-bit picture: `bits` points at bottom-up rows of blue-green-red pixels `stride`
// bytes apart. `changed` false says it is the picture given last: it is then not read nor
// uploaded again, and shown only when the window needs repainting.
DisplayResult PresentFrame(const uint8_t* bits, int width, int height, int stride, bool changed);
// How many pictures the display has taken in (uploaded) since the backend started.
uint64_t UploadedFrames();
void UpdateDisplayBounds();
// Asks for the next presentation to go through even when the picture did not change.
void InvalidateDisplay();

// Full screen: the window covers the whole screen and the picture is scaled with its aspect
// kept; the desktop's own mode is never changed.
bool SetFullScreen(bool on);
bool IsFullScreen();

// ---- message boxes --------------------------------------------------------------------------

enum class BoxButtons { Ok, OkCancel, YesNo };
enum class BoxIcon { None, Error, Question };
enum class BoxAnswer { Ok, Cancel, Yes, No };

// Modal box with UTF-8 text and caption. Headless: answered from the events file's queue, or
// with the safe answer (Cancel, No) when nothing is queued.
BoxAnswer ShowMessageBox(const std::string& text, const std::string& caption, BoxButtons buttons,
                         BoxIcon icon);

// ---- ticker ---------------------------------------------------------------------------------

// A periodic callback, fired on the main thread for every period that elapsed, late ones at
// once after the thread was held (or on virtual time, headless). The callback must only touch
// atomic words, as other threads read what it counts.
using TickCallback = void (*)(uint32_t timerId);
uint32_t StartTicker(int periodMilliseconds, TickCallback callback);
void StopTicker(uint32_t timerId);
// Ticks fired so far.
uint32_t TicksFired();

// ---- clock and process ----------------------------------------------------------------------

// Calendar time in seconds, for seeding; the headless backend reports its `--seed` value.
uint32_t SeedTime();

// Writes a diagnostic line to standard error.
void LogError(const std::string& line);
// Writes the text as it is to standard output (the usage and the version asked for).
void PrintOut(const std::string& text);

// Backends ---------------------------------------------------------------------------------

struct HeadlessOptions;  // platform/headless_options.h
void UseSdlBackend();
// False with `error` set when the events file is malformed or an output cannot be written.
bool UseHeadlessBackend(const HeadlessOptions& options, std::string& error);
bool IsHeadless();
// Ends the backend: stops its threads, closes its files.
void ShutdownBackend();

}  // namespace lume::platform
