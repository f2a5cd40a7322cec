// The message history: recording a page, the navigation of the control bar and the redraw of
// an entry.
#include "script/history.h"

#include <algorithm>
#include <cstring>

#include "gfx/gfx.h"
#include "save/save.h"
#include "script/colour_settings.h"
#include "script/control_bar_calls.h"
#include "script/interpreter.h"
#include "script/message.h"
#include "sound/sound.h"

namespace lume::script {

namespace {

void ClearEntry(MessageHistoryTable& table, int index) {
  table.Entries[index].Lines = {};
  table.Voices[index].fill(0);
  table.Speakers[index] = -1;
}

// Copies a zero-terminated text into a fixed field, cut to fit.
template <size_t N>
void CopyField(std::array<char, N>& field, const char* text) {
  size_t length = strnlen(text, N - 1);
  std::memcpy(field.data(), text, length);
  std::memset(field.data() + length, 0, N - length);
}

// The newest entry, which the page being revealed writes into; null while the history is empty
// (a restored game with no history).
HistoryEntry* NewestEntry() {
  MessageHistoryTable& table = History.Table;
  if (table.Count <= 0 || table.Count > HistoryEntryCount) return nullptr;
  return &table.Entries[table.Count - 1];
}

bool CursorValid() {
  const MessageHistoryTable& table = History.Table;
  return table.Count > 0 && table.Cursor >= 0 && table.Cursor < table.Count && table.Count <= HistoryEntryCount;
}

}  // namespace

void HistoryState::reset() {
  Table.Cursor = 0;
  Table.Count = 0;
  Table.Full = 0;
  Table.Entries = {};
  Table.Speakers.fill(-1);
  Table.Voices = {};
  RestoreMark = 0;
}

void SetHistoryRestoreMark() { History.RestoreMark = 1; }

void RecordHistoryEntry() {
  MessageHistoryTable& table = History.Table;
  if (History.RestoreMark) {
    History.RestoreMark = 0;
    if (CursorValid()) MessageWindow.CurrentSpeaker = table.Speakers[table.Cursor];
    // The restored button table is the one of the screen the game was saved from; the page gets
    // its control bar like every other page.
    if (ControlBar.SetUp) ControlBar.SetUp();
    return;
  }
  if (table.Full || table.Count >= HistoryEntryCount) {
    // The oldest entry goes; the cursor stays where it is.
    std::move(table.Entries.begin() + 1, table.Entries.end(), table.Entries.begin());
    std::move(table.Speakers.begin() + 1, table.Speakers.end(), table.Speakers.begin());
    std::move(table.Voices.begin() + 1, table.Voices.end(), table.Voices.begin());
    table.Count = HistoryEntryCount;
    table.Full = 1;
  } else {
    table.Count = std::max(table.Count, 0) + 1;
    table.Cursor = table.Count - 1;
    if (table.Count == HistoryEntryCount) table.Full = 1;
  }
  const int newest = table.Count - 1;
  // A fresh entry has no text yet: the reveal writes it.
  ClearEntry(table, newest);
  CopyField(table.Entries[newest].Name, MessageWindow.Speaker.data());
  table.Speakers[newest] = MessageWindow.CurrentSpeaker;
  if (MessageWindow.CurrentSpeaker != -1) CopyField(table.Voices[newest], MessageWindow.VoiceName.data());
  // An unread message is never skipped: skip mode ends at its first page (the control bar,
  // rebuilt here, shows its skip button disabled).
  if (!CurrentMessageRead()) Interpreter.SkipMode = 0;
  if (ControlBar.SetUp) ControlBar.SetUp();
}

void WriteHistoryCharacter(int32_t line, int32_t position, const char* bytes, int32_t count) {
  HistoryEntry* entry = NewestEntry();
  if (!entry || line < 0 || line >= 3 || position < 0 || position + count > HistoryLineSize - 1) return;
  std::memcpy(entry->Lines[line].data() + position, bytes, static_cast<size_t>(count));
}

void EndHistoryLine(int32_t line, int32_t position) {
  HistoryEntry* entry = NewestEntry();
  if (!entry || line < 0 || line >= 3 || position < 0) return;
  entry->Lines[line][std::min(position, HistoryLineSize - 1)] = 0;
}

void HistoryBack() {
  if (History.Table.Cursor > 0) --History.Table.Cursor;
}

int HistoryForward() {
  MessageHistoryTable& table = History.Table;
  if (table.Cursor >= table.Count - 1) return 0;
  ++table.Cursor;
  return 1;
}

int HasNewerEntries() { return History.Table.Count > 0 && History.Table.Cursor != History.Table.Count - 1; }

int EntryHasVoice() { return CursorValid() && History.Table.Speakers[History.Table.Cursor] != -1; }

int CanGoBack() { return History.Table.Count > 0 && History.Table.Cursor > 0; }

bool AtNewestEntry() { return History.Table.Count <= 0 || History.Table.Cursor == History.Table.Count - 1; }

void ReplayEntryVoice() {
  if (!CursorValid()) return;
  const MessageHistoryTable& table = History.Table;
  sound::SetVoiceCharacter(save::System.ConfigValues, table.Speakers[table.Cursor]);
  const auto& voice = table.Voices[table.Cursor];
  sound::PlayChannel(sound::VoiceChannel, std::string(voice.data(), strnlen(voice.data(), voice.size())),
                     sound::PlayOnce);
}

void DrawHistoryEntry() {
  RestoreWindowArea();
  DrawWindowFrame();
  if (!CursorValid()) return;
  const MessageHistoryTable& table = History.Table;
  const HistoryEntry& entry = table.Entries[table.Cursor];
  const bool newest = table.Cursor == table.Count - 1;
  const uint32_t nameColour = ColourSettings.ColourRef(newest ? 2 : 5);
  const uint32_t textColour = ColourSettings.ColourRef(newest ? 1 : 5);
  gfx::DrawGridTextMedium(SpeakerX, SpeakerY, {entry.Name.data(), strnlen(entry.Name.data(), HistoryNameSize)},
                          nameColour, ColourSettings.ShadowColour());
  for (int line = 0; line < 3; ++line) {
    const auto& text = entry.Lines[line];
    gfx::DrawGridTextMedium(TextX, TextY + LinePitch * line, {text.data(), strnlen(text.data(), HistoryLineSize)},
                            textColour, ColourSettings.ShadowColour());
  }
}

std::string HistoryStateJson() {
  return ",\"history\":{\"count\":" + std::to_string(History.Table.Count) +
         ",\"cursor\":" + std::to_string(History.Table.Cursor) + "}";
}

}  // namespace lume::script
