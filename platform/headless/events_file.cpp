/*
 * Turns the text of an events file into lists of scripted events keyed by tick, plus an optional
 * seed. Each line is cut at its comment, split by Words, and read as a tick from 1 up, a verb and
 * that verb's arguments. The verb's branch checks the arguments and appends one or more
 * ScriptedEvents to the tick's list in file order. The first malformed line ends parsing with
 * error set, so a result whose error is empty is a whole file read.
 */
#include "platform/headless/events_file.h"

#include <charconv>
#include <sstream>
#include <string_view>

namespace lume::platform {
namespace {

// True only when the whole word is a number that fits int32_t: "12x" stops at the x and fails, as
// do an empty word, a leading '+' or a value past the range. A leading '-' is accepted, so callers
// check lower bounds themselves.
bool ParseNumber(const std::string& word, int32_t& out) {
  const char* end = word.data() + word.size();
  auto [ptr, ec] = std::from_chars(word.data(), end, out);
  return ec == std::errc() && ptr == end;
}

// Splits a line into words; a word in double quotes may hold spaces.
std::vector<std::string> Words(const std::string& line, bool& ok) {
  std::vector<std::string> words;
  ok = true;
  size_t i = 0;
  while (i < line.size()) {
    if (line[i] == ' ' || line[i] == '\t' || line[i] == '\r') {
      ++i;
      continue;
    }
    std::string word;
    if (line[i] == '"') {
      size_t close = line.find('"', i + 1);
      if (close == std::string::npos) {
        ok = false;
        return words;
      }
      word = line.substr(i + 1, close - i - 1);
      i = close + 1;
      // The kept quote mark lets verbs tell a quoted word from a bare one, and it is all that
      // remains of an empty pair of quotes. Only a word's first character opens a quotation, so
      // ab"c is an ordinary bare word.
      words.push_back("\"" + word);  // marks a quoted word
      continue;
    }
    while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') word += line[i++];
    words.push_back(word);
  }
  return words;
}

std::optional<Key> ParseKey(const std::string& word, int32_t& modifiers) {
  modifiers = KeyModNone;
  if (word == "Return") return Key::Return;
  if (word == "Space") return Key::Space;
  if (word == "Left") return Key::Left;
  if (word == "Right") return Key::Right;
  if (word == "Escape") return Key::Escape;
  // Modifiers is set before each group of names, so a plain key reports KeyModNone and both Alt
  // names report KeyModAlt.
  modifiers = KeyModAlt;
  if (word == "Alt+X") return Key::X;
  if (word == "Alt+Enter") return Key::Return;
  return std::nullopt;
}

}  // namespace

EventsParseResult ParseEvents(const std::string& text, const std::string& fileName) {
  EventsParseResult result;
  // Editors on some systems start a UTF-8 file with a byte-order mark; it is no part of the
  // first line.
  constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
  std::istringstream lines(text.starts_with(ByteOrderMark) ? text.substr(ByteOrderMark.size()) : text);
  std::string line;
  int lineNumber = 0;
  // Reports against the line being read, so a failure on the seventh line of ev.txt reads
  // "ev.txt:7: reason". Every caller returns right after, so only the first error is kept.
  auto fail = [&](const std::string& reason) {
    result.error = fileName + ":" + std::to_string(lineNumber) + ": " + reason;
  };
  while (std::getline(lines, line)) {
    ++lineNumber;
    size_t hash = line.find('#');
    // A '#' starts a comment only when no double quote comes before it; find returns npos, the
    // largest value, when there is none. So a quoted path may hold '#', and a line with a quote
    // before its '#' is read whole.
    if (hash != std::string::npos && line.find('"') > hash) line.resize(hash);
    bool quotedOk = true;
    std::vector<std::string> words = Words(line, quotedOk);
    if (!quotedOk) {
      fail("unterminated quotation");
      return result;
    }
    // Blank and comment-only lines are skipped but still counted, so error line numbers match the
    // file.
    if (words.empty()) continue;
    int32_t tick = 0;
    // Tick 0 is refused because the backend fires tick 1 first and looks events up only by the
    // tick just fired.
    if (!ParseNumber(words[0], tick) || tick < 1) {
      fail("the tick must be a whole number from 1 up, not '" + words[0] + "'");
      return result;
    }
    if (words.size() < 2) {
      fail("a verb must follow the tick");
      return result;
    }
    const std::string& verb = words[1];
    std::vector<std::string> args(words.begin() + 2, words.end());
    // Requires exactly `count` arguments; extra words fail as surely as missing ones.
    auto need = [&](size_t count, const char* usage) {
      if (args.size() == count) return true;
      fail(verb + " takes " + usage);
      return false;
    };
    // operator[] makes the tick's entry before the verb is checked, so every accepted line, seed
    // included, leaves an entry for its tick that the backend's last-event tick counts.
    auto& events = result.byTick[static_cast<uint32_t>(tick)];
    ScriptedEvent event;
    if (verb == "move" || verb == "click") {
      if (!need(2, "X Y")) return result;
      if (!ParseNumber(args[0], event.x) || !ParseNumber(args[1], event.y)) {
        fail(verb + " takes two whole numbers X Y");
        return result;
      }
      event.kind = ScriptedEvent::Kind::MoveCursor;
      events.push_back(event);
      // "5 click 10 20" gives MoveCursor(10, 20) and LeftDown at tick 5. LeftUp is appended to
      // tick 6 after any tick-6 lines already read and before later ones.
      if (verb == "click") {
        events.push_back(ScriptedEvent{ScriptedEvent::Kind::Message, Message{MessageKind::LeftDown}});
        result.byTick[static_cast<uint32_t>(tick) + 1].push_back(
            ScriptedEvent{ScriptedEvent::Kind::Message, Message{MessageKind::LeftUp}});
      }
    } else if (verb == "down" || verb == "up") {
      if (!need(1, "left or right")) return result;
      bool down = verb == "down";
      MessageKind kind;
      if (args[0] == "left") {
        kind = down ? MessageKind::LeftDown : MessageKind::LeftUp;
      } else if (args[0] == "right") {
        kind = down ? MessageKind::RightDown : MessageKind::RightUp;
      } else {
        fail(verb + " takes left or right, not '" + args[0] + "'");
        return result;
      }
      events.push_back(ScriptedEvent{ScriptedEvent::Kind::Message, Message{kind}});
    } else if (verb == "wheel") {
      if (!need(1, "up or down")) return result;
      if (args[0] != "up" && args[0] != "down") {
        fail("wheel takes up or down, not '" + args[0] + "'");
        return result;
      }
      int32_t word = args[0] == "up" ? WheelStepUp : WheelStepDown;
      events.push_back(ScriptedEvent{ScriptedEvent::Kind::Message, Message{MessageKind::MouseWheel, word}});
    } else if (verb == "key") {
      if (!need(1, "a key name")) return result;
      int32_t modifiers = 0;
      std::optional<Key> key = ParseKey(args[0], modifiers);
      if (!key) {
        fail("unknown key '" + args[0] + "' (Return, Space, Left, Right, Escape, Alt+X, Alt+Enter)");
        return result;
      }
      events.push_back(ScriptedEvent{ScriptedEvent::Kind::Message,
                                     Message{MessageKind::KeyDown, static_cast<int32_t>(*key), modifiers}});
    } else if (verb == "close") {
      if (!need(0, "nothing")) return result;
      events.push_back(ScriptedEvent{ScriptedEvent::Kind::Message, Message{MessageKind::Close}});
    } else if (verb == "minimize") {
      if (!need(0, "nothing")) return result;
      // Minimizing deactivates before the minimized size; restoring sizes back first and
      // reactivates after.
      events.push_back(ScriptedEvent{ScriptedEvent::Kind::Message, Message{MessageKind::NcActivate, 0}});
      events.push_back(ScriptedEvent{ScriptedEvent::Kind::Message,
                                     Message{MessageKind::Size, static_cast<int32_t>(SizeType::Minimized)}});
    } else if (verb == "restore") {
      if (!need(0, "nothing")) return result;
      events.push_back(ScriptedEvent{ScriptedEvent::Kind::Message,
                                     Message{MessageKind::Size, static_cast<int32_t>(SizeType::Restored)}});
      events.push_back(ScriptedEvent{ScriptedEvent::Kind::Message, Message{MessageKind::NcActivate, 1}});
    } else if (verb == "focus") {
      if (!need(1, "on or off")) return result;
      if (args[0] != "on" && args[0] != "off") {
        fail("focus takes on or off, not '" + args[0] + "'");
        return result;
      }
      events.push_back(ScriptedEvent{ScriptedEvent::Kind::Message,
                                     Message{MessageKind::ActivateApp, args[0] == "on" ? 1 : 0}});
    } else if (verb == "answer") {
      if (!need(1, "ok, cancel, yes or no")) return result;
      event.kind = ScriptedEvent::Kind::QueueAnswer;
      if (args[0] == "ok") {
        event.answer = BoxAnswer::Ok;
      } else if (args[0] == "cancel") {
        event.answer = BoxAnswer::Cancel;
      } else if (args[0] == "yes") {
        event.answer = BoxAnswer::Yes;
      } else if (args[0] == "no") {
        event.answer = BoxAnswer::No;
      } else {
        fail("answer takes ok, cancel, yes or no, not '" + args[0] + "'");
        return result;
      }
      events.push_back(event);
    } else if (verb == "menu") {
      if (!need(1, "a command number or none")) return result;
      event.kind = ScriptedEvent::Kind::QueueMenu;
      // "none" skips parsing and leaves number 0, which matches no menu item, so the popup chooses
      // nothing.
      if (args[0] != "none" && (!ParseNumber(args[0], event.number) || event.number <= 0)) {
        fail("menu takes a command number or none, not '" + args[0] + "'");
        return result;
      }
      events.push_back(event);
    } else if (verb == "menubar") {
      if (!need(1, "a command number")) return result;
      event.kind = ScriptedEvent::Kind::MenuBar;
      if (!ParseNumber(args[0], event.number) || event.number <= 0) {
        fail("menubar takes a command number, not '" + args[0] + "'");
        return result;
      }
      events.push_back(event);
    } else if (verb == "window") {
      int32_t command = 0;
      int32_t selected = 0;
      // "window close" posts the same message as "window 2". Otherwise the verb takes a button
      // from 1 up and an optional line from -1 up, so "window 3 -1" posts ListWindowCommand(3,
      // -1).
      if (args.size() == 1 && args[0] == "close") {
        command = 2;
      } else if (args.empty() || args.size() > 2 || !ParseNumber(args[0], command) || command <= 0 ||
                 (args.size() == 2 && (!ParseNumber(args[1], selected) || selected < -1))) {
        fail("window takes a button number and a line (default 0, -1 for none), or close");
        return result;
      }
      events.push_back(
          ScriptedEvent{ScriptedEvent::Kind::Message, Message{MessageKind::ListWindowCommand, command, selected}});
    } else if (verb == "dialog") {
      event.kind = ScriptedEvent::Kind::QueueDialog;
      int32_t index = 0;
      int32_t button = 0;
      // The arguments are rewritten into the answer strings the headless dialogs read back.
      // Numbers are checked only for sign here; whether a line lies within the list is judged when
      // a dialog takes the answer.
      if (args.size() == 1 && (args[0] == "ok" || args[0] == "cancel")) {
        event.text = args[0];
      } else if (args.size() == 2 && args[0] == "select" && ParseNumber(args[1], index) && index >= 0) {
        event.text = "select " + args[1];
      } else if (args.size() == 3 && args[0] == "press" && ParseNumber(args[1], button) && button > 0 &&
                 ParseNumber(args[2], index) && index >= 0) {
        event.text = "press " + args[1] + " " + args[2];
      } else if (args.size() == 2 && args[0] == "text" && args[1].starts_with("\"")) {
        event.text = "text " + args[1].substr(1);
      } else {
        fail("dialog takes select N, press ID N, text \"...\", ok or cancel");
        return result;
      }
      events.push_back(event);
    } else if (verb == "late") {
      if (!need(1, "a number of ticks")) return result;
      event.kind = ScriptedEvent::Kind::Late;
      if (!ParseNumber(args[0], event.number) || event.number < 1) {
        fail("late takes a number of ticks from 1 up, not '" + args[0] + "'");
        return result;
      }
      events.push_back(event);
    } else if (verb == "seed") {
      if (!need(1, "a number")) return result;
      uint32_t seed = 0;
      // Read as uint32_t rather than through ParseNumber, so the whole unsigned range fits and a
      // '-' is refused. A later seed line replaces an earlier one.
      auto [end, problem] = std::from_chars(args[0].data(), args[0].data() + args[0].size(), seed);
      if (problem != std::errc() || end != args[0].data() + args[0].size()) {
        fail("seed takes a whole number from 0 to 4294967295, not '" + args[0] + "'");
        return result;
      }
      result.seed = seed;
    } else if (verb == "savefile") {
      if (!need(1, "a path or cancel")) return result;
      event.kind = ScriptedEvent::Kind::QueueSaveFile;
      // Quoted or bare, "cancel" becomes the empty text that stands for a cancelled dialog, as
      // does an empty pair of quotes. A path holding spaces must be quoted.
      std::string path = args[0].starts_with("\"") ? args[0].substr(1) : args[0];
      event.text = path == "cancel" ? std::string() : path;
      events.push_back(event);
    } else {
      fail("unknown verb '" + verb + "'");
      return result;
    }
  }
  return result;
}

}  // namespace lume::platform
