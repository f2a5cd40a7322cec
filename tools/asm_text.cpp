/*
 * Converts between the scenario text's written forms and package bytes: integers, names, string
 * literals whose UTF-8 text becomes Shift-JIS, and bytes written back as literals and names.
 * Characters pass through the platform's Shift-JIS encoder and decoder. RoundTrip accepts a
 * character only when decoding and encoding it again gives the same bytes, which is what lets
 * QuoteBytes emit text that ParseStringLiteral turns back into identical bytes. Split serves both
 * SplitOperands and SplitTokens, tracking string literals and parenthesis depth so that separators
 * inside them do not cut the line. StripComment uses the same quote tracking for ';'.
 */
#include "tools/asm_text.h"

#include <cstdio>

#include "platform/files.h"

namespace lume::tools {
namespace {

// Carriage return counts as blank, so text with CRLF line ends trims the same as text with LF line
// ends.
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

// -1 marks a character that is not a hex digit, and callers test for a negative result.
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The length of the Shift-JIS character at `i`, or 0 when the byte starts none.
size_t ShiftJisCharLength(std::string_view bytes, size_t i) {
  // Single-byte characters are ASCII and the 0xA1–0xDF range. A lead byte needs a following trail
  // byte in 0x40–0x7E or 0x80–0xFC, so a lead byte as the last byte gives 0.
  auto b = static_cast<unsigned char>(bytes[i]);
  if (b < 0x80 || (b >= 0xA1 && b <= 0xDF)) return 1;
  bool lead = (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
  if (!lead || i + 1 >= bytes.size()) return 0;
  auto t = static_cast<unsigned char>(bytes[i + 1]);
  bool trail = (t >= 0x40 && t <= 0x7E) || (t >= 0x80 && t <= 0xFC);
  return trail ? 2 : 0;
}

// The UTF-8 form of one Shift-JIS character when it converts back to the same bytes.
std::optional<std::string> RoundTrip(std::string_view character) {
  std::string utf8 = platform::DecodeShiftJis(character);
  // A decoded U+FFFD (EF BF BD in UTF-8) means the bytes held no character, so they are refused
  // instead of being printed as a replacement character.
  if (utf8.find("\xEF\xBF\xBD") != std::string::npos) return std::nullopt;
  std::optional<std::string> back = platform::EncodeShiftJis(utf8);
  // Comparing the re-encoded bytes refuses any code that the encoder would not produce again, so
  // only codes that reproduce themselves are written as text.
  if (!back || *back != character) return std::nullopt;
  return utf8;
}

// Walks a piece of text, calling `split` at every separator outside literals and parentheses.
template <typename IsSeparator>
std::vector<Piece> Split(Piece text, IsSeparator isSeparator) {
  std::vector<Piece> pieces;
  size_t start = 0;
  int depth = 0;
  bool quoted = false;
  // Each piece is trimmed and keeps its column shifted by its offset within `text`. Empty pieces
  // are dropped, so "a,,b" gives two operands.
  auto flush = [&](size_t end) {
    Piece piece = Trim({text.text.substr(start, end - start), text.column + static_cast<int>(start)});
    if (!piece.text.empty()) pieces.push_back(piece);
  };
  for (size_t i = 0; i < text.text.size(); ++i) {
    char c = text.text[i];
    if (quoted) {
      // A backslash skips the next character, so an escaped quote does not end the literal.
      if (c == '\\') {
        ++i;
      } else if (c == '"') {
        quoted = false;
      }
      continue;
    }
    if (c == '"') {
      quoted = true;
    } else if (c == '(') {
      ++depth;
    } else if (c == ')') {
      --depth;
    } else if (depth == 0 && isSeparator(c)) {
      flush(i);
      start = i + 1;
    }
  }
  flush(text.text.size());
  return pieces;
}

}  // namespace

// The magnitude is checked against 0xFFFFFFFF after every digit, so signed and unsigned 32-bit
// values both fit and the int64_t never overflows. For example, "0x100000000" fails on its ninth
// digit, while "-1" gives -1.
std::optional<int64_t> ParseInteger(std::string_view text) {
  bool negative = false;
  if (!text.empty() && (text[0] == '-' || text[0] == '+')) {
    negative = text[0] == '-';
    text.remove_prefix(1);
  }
  if (text.empty()) return std::nullopt;
  int64_t value = 0;
  // A bare "0x" has size 2 and falls through to the decimal loop, which rejects the 'x'.
  if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
    if (text.size() > 2 + 16) return std::nullopt;
    for (char c : text.substr(2)) {
      int digit = HexDigit(c);
      if (digit < 0) return std::nullopt;
      value = value * 16 + digit;
      if (value > 0xFFFFFFFFll) return std::nullopt;
    }
  } else {
    for (char c : text) {
      if (c < '0' || c > '9') return std::nullopt;
      value = value * 10 + (c - '0');
      if (value > 0xFFFFFFFFll) return std::nullopt;
    }
  }
  return negative ? -value : value;
}

bool IsName(std::string_view text) {
  if (text.empty()) return false;
  for (size_t i = 0; i < text.size(); ++i) {
    auto c = static_cast<unsigned char>(text[i]);
    // Bytes of 0x80 and above count as letters, so names with non-ASCII UTF-8 characters pass
    // without decoding.
    bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c >= 0x80;
    bool digit = c >= '0' && c <= '9';
    // Digits are allowed only after the first character: "a1" is a name, "1a" is not.
    if (!letter && !(digit && i > 0)) return false;
  }
  return true;
}

std::optional<std::string> ParseStringLiteral(std::string_view literal, std::string& error) {
  if (literal.size() < 2 || literal.front() != '"' || literal.back() != '"') {
    error = "a string is written between double quotes";
    return std::nullopt;
  }
  std::string_view body = literal.substr(1, literal.size() - 2);
  std::string out;
  std::string run;  // UTF-8 text waiting to be converted
  // Converts the pending UTF-8 run in one call, so a multibyte character is never split between
  // conversions.
  auto flush = [&]() {
    if (run.empty()) return true;
    std::optional<std::string> converted = platform::EncodeShiftJis(run);
    if (!converted) {
      error = "a character of \"" + run + "\" has no Shift-JIS form";
      return false;
    }
    out += *converted;
    run.clear();
    return true;
  };
  for (size_t i = 0; i < body.size(); ++i) {
    char c = body[i];
    if (c == '"') {
      error = "a double quote inside a string is written \\\"";
      return std::nullopt;
    }
    if (c != '\\') {
      run += c;
      continue;
    }
    if (++i >= body.size()) {
      error = "the string ends in the middle of an escape";
      return std::nullopt;
    }
    char e = body[i];
    if (e == '\\' || e == '"') {
      run += e;
    } else if (e == 'n') {
      run += '\n';
    } else if (e == 't') {
      run += '\t';
    } else if (e == 'x' && i + 2 < body.size() && HexDigit(body[i + 1]) >= 0 && HexDigit(body[i + 2]) >= 0) {
      if (!flush()) return std::nullopt;
      out += static_cast<char>(HexDigit(body[i + 1]) * 16 + HexDigit(body[i + 2]));
      i += 2;
    } else {
      error = std::string("unknown escape \\") + e;
      return std::nullopt;
    }
  }
  if (!flush()) return std::nullopt;
  // The check runs after conversion, so a \x00 escape is refused as well.
  if (out.find('\0') != std::string::npos) {
    error = "a string cannot hold a zero byte";
    return std::nullopt;
  }
  return out;
}

std::string QuoteBytes(std::string_view bytes) {
  std::string out = "\"";
  auto escape = [&](unsigned char b) {
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, "\\x%02X", b);
    out += buffer;
  };
  for (size_t i = 0; i < bytes.size();) {
    auto b = static_cast<unsigned char>(bytes[i]);
    // ASCII quote and backslash get a backslash. Control bytes and 0x7F become \xNN, so the
    // literal stays on one line.
    if (b < 0x80) {
      if (b == '"' || b == '\\') {
        out += '\\';
        out += static_cast<char>(b);
      } else if (b < 0x20 || b == 0x7F) {
        escape(b);
      } else {
        out += static_cast<char>(b);
      }
      ++i;
      continue;
    }
    // A non-ASCII byte is written as UTF-8 only when its whole character round-trips. Otherwise
    // only that byte is escaped and the next byte is tried on its own, so a lone lead byte 0x81 at
    // the end becomes \x81.
    size_t length = ShiftJisCharLength(bytes, i);
    std::optional<std::string> utf8 = length ? RoundTrip(bytes.substr(i, length)) : std::nullopt;
    if (utf8) {
      out += *utf8;
      i += length;
    } else {
      escape(b);
      ++i;
    }
  }
  out += '"';
  return out;
}

// Unlike QuoteBytes, any byte that is not part of a complete, round-tripping character rejects the
// whole name, because names have no escapes.
std::optional<std::string> NameFromShiftJis(std::string_view bytes) {
  std::string utf8;
  for (size_t i = 0; i < bytes.size();) {
    size_t length = ShiftJisCharLength(bytes, i);
    if (length == 0) return std::nullopt;
    if (static_cast<unsigned char>(bytes[i]) < 0x80) {
      utf8 += bytes[i];
    } else {
      std::optional<std::string> character = RoundTrip(bytes.substr(i, length));
      if (!character) return std::nullopt;
      utf8 += *character;
    }
    i += length;
  }
  if (!IsName(utf8)) return std::nullopt;
  return utf8;
}

// A ';' inside a string literal is text, not a comment start. After the cut, trailing blanks go
// too, so "nop ; x" becomes "nop".
std::string_view StripComment(std::string_view line) {
  bool quoted = false;
  size_t end = line.size();
  for (size_t i = 0; i < line.size(); ++i) {
    char c = line[i];
    if (quoted) {
      if (c == '\\') {
        ++i;
      } else if (c == '"') {
        quoted = false;
      }
    } else if (c == '"') {
      quoted = true;
    } else if (c == ';') {
      end = i;
      break;
    }
  }
  while (end > 0 && IsBlank(line[end - 1])) --end;
  return line.substr(0, end);
}

// The column advances by the blanks removed from the front, so error positions point at the first
// visible character.
Piece Trim(Piece piece) {
  size_t start = 0;
  while (start < piece.text.size() && IsBlank(piece.text[start])) ++start;
  size_t end = piece.text.size();
  while (end > start && IsBlank(piece.text[end - 1])) --end;
  return {piece.text.substr(start, end - start), piece.column + static_cast<int>(start)};
}

std::vector<Piece> SplitOperands(Piece text) {
  return Split(text, [](char c) { return c == ','; });
}

std::vector<Piece> SplitTokens(Piece text) { return Split(text, IsBlank); }

// Bytes of 0x80 and above pass unchanged, so UTF-8 text stays readable.
std::string EscapeControlBytes(std::string_view text) {
  std::string out;
  for (char c : text) {
    auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x20 && byte != 0x7f) {
      out += c;
      continue;
    }
    constexpr char Hex[] = "0123456789abcdef";
    out += "\\x";
    out += Hex[byte >> 4];
    out += Hex[byte & 15];
  }
  return out;
}

}  // namespace lume::tools
