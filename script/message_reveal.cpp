// Revealing a page character by character, with the escapes that the text carries inline.
#include <string>
#include <string_view>

#include "core/core.h"
#include "gfx/gfx.h"
#include "script/cells.h"
#include "script/colour_settings.h"
#include "script/history.h"
#include "script/message.h"
#include "script/scene.h"
#include "sound/sound.h"

namespace lume::script {
namespace {

// "0".."9" read as their value, any other character as -1.
int32_t Digit(char c) { return c >= '0' && c <= '9' ? c - '0' : -1; }

// How many of an escape's `length` bytes stand in the line: an escape cut short by the end of
// the line ends there, so the reveal never reads past the line into what an earlier, longer
// line left in the buffer.
int32_t EscapeBytesIn(const char* at, int32_t length) {
  int32_t n = 1;
  while (n < length && at[n] != 0) ++n;
  return n;
}

// The sound escapes take an effect channel 0..3; another digit shows a box and does nothing.
void SoundEscape(char escape, int32_t digit) {
  if (digit < 0 || digit > 3) {
    core::ErrorBox("埋め込みの数値が範囲（０～３）外です。", std::string("'") + escape + "'パラメーターエラー");
    return;
  }
  if (escape == '#') {
    sound::StopChannel(sound::FirstEffectChannel + digit);
  } else {
    sound::ReplayChannel(sound::FirstEffectChannel + digit);
  }
}

// Runs the escape at `at` and returns the bytes it takes. "#" d stops and "$" d replays effect
// d; "%" l s c shows cell c of slot s of layer l (and rebuilds the scene), "<" l s c stops that
// slot on cell c (-1: the picture stays), ">" l s m starts it in mode m with its own rest cell.
// An escape cut short by the end of its line reads its missing digits as -1.
int32_t RunEscape(const char* at) {
  const char escape = at[0];
  if (escape == '#' || escape == '$') {
    const int32_t bytes = EscapeBytesIn(at, 2);
    SoundEscape(escape, bytes > 1 ? Digit(at[1]) : -1);
    return bytes;
  }
  const int32_t bytes = EscapeBytesIn(at, 4);
  int32_t digits[3] = {-1, -1, -1};
  for (int32_t k = 1; k < bytes; ++k) digits[k - 1] = Digit(at[k]);
  const int32_t slot = CellSlotOf(digits[0], digits[1]);
  if (escape == '%') {
    ShowCell(slot, digits[2]);
    RedrawSprites();
  } else if (escape == '<') {
    StopCellSlot(slot, digits[2]);
  } else if (slot >= 0) {
    StartCellSlot(slot, digits[2], CellSlots.Slots[static_cast<size_t>(slot)].RestCell);
  }
  return bytes;
}

bool IsEscape(char c) { return c == '#' || c == '$' || c == '%' || c == '<' || c == '>'; }

}  // namespace

int RevealCharacter() {
  MessageWindowState& window = MessageWindow;
  if (window.Line >= window.PageLineCount) return 0;
  const char* text = window.Lines[window.Line].data();
  while (text[window.Position + window.EscapeBytes] == 0) {
    EndHistoryLine(window.Line, window.Position);
    ++window.Line;
    window.Position = 0;
    window.EscapeBytes = 0;
    if (window.Line >= window.PageLineCount) return 0;
    text = window.Lines[window.Line].data();
  }
  const char* at = text + window.Position + window.EscapeBytes;
  if (IsEscape(*at)) {
    window.EscapeBytes += RunEscape(at);
    return 1;
  }
  // A byte with the high bit set starts a two-byte character (alone when the line ends after it).
  const int32_t bytes = (static_cast<uint8_t>(*at) >= 0x80 && at[1] != 0) ? 2 : 1;
  gfx::DrawShadowTextMedium(gfx::MainCanvas(), TextX + CharacterPitch * window.Position,
                            TextY + LinePitch * window.Line, std::string_view(at, static_cast<size_t>(bytes)),
                            ColourSettings.ColourRef(1), ColourSettings.ShadowColour());
  WriteHistoryCharacter(window.Line, window.Position, at, bytes);
  window.Position += bytes;
  return 1;
}

}  // namespace lume::script
