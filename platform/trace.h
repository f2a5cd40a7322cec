// The trace of the headless runner: JSON lines, one per observable event, each with the tick and
// the kind. Game code reports its events here; nothing is written unless `--trace` was given.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <variant>

namespace lume::platform {

// A value already written as JSON (an array or object built by the caller).
struct RawJson {
  std::string text;
};

struct TraceField {
  const char* key;
  std::variant<int64_t, std::string, RawJson> value;
};

bool TraceEnabled();
void Trace(const char* kind, std::initializer_list<TraceField> fields);

// JSON string literal for `text` (UTF-8), quotes included.
std::string JsonQuote(const std::string& text);

}  // namespace lume::platform
