// The lexical side of scenario text, shared by the assembler and the disassembler: numbers,
// names, string literals (UTF-8 in the text, Shift-JIS in the package), splitting a line into
// operands and tokens, and writing bytes back as literals.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lume::tools {

// A piece of a line and its column (1-based, counted in bytes).
struct Piece {
  std::string_view text;
  int column = 1;
};

// Decimal (with a sign) or 0x hexadecimal. Nothing for anything else.
std::optional<int64_t> ParseInteger(std::string_view text);

// A name: a letter, '_' or a non-ASCII character, then also digits.
bool IsName(std::string_view text);

// The bytes a string literal stands for: its UTF-8 text converted to Shift-JIS, escapes
// (\\ \" \n \t \xNN) taken as bytes. Nothing, with `error` set, when the literal is malformed,
// holds a zero byte or a character that has no Shift-JIS form.
std::optional<std::string> ParseStringLiteral(std::string_view literal, std::string& error);

// A literal that `ParseStringLiteral` turns back into exactly `bytes`: characters that convert
// both ways are written as UTF-8, every other byte as \xNN.
std::string QuoteBytes(std::string_view bytes);

// `bytes` (Shift-JIS) as a name in UTF-8 when they convert both ways and form a name.
std::optional<std::string> NameFromShiftJis(std::string_view bytes);

// The line without its comment (from a ';' outside a string literal) and trailing blanks.
std::string_view StripComment(std::string_view line);

// Splits at commas outside string literals and parentheses; each piece trimmed.
std::vector<Piece> SplitOperands(Piece text);
// Splits at blanks outside string literals and parentheses.
std::vector<Piece> SplitTokens(Piece text);

Piece Trim(Piece piece);

// `text` with every byte below 0x20 and 0x7f written as \xNN, so that it prints whole on one line.
std::string EscapeControlBytes(std::string_view text);

}  // namespace lume::tools
