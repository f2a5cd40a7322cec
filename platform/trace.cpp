/*
 * Writes the trace as JSON lines to the file OpenTrace opened. While no file is open, TraceEnabled
 * is false and Trace returns at once. Each call builds one whole line, with the tick and kind
 * first and then the fields in the order given, and writes it with a single fputs.
 */
#include "platform/trace.h"

#include <cstdio>

#include "platform/output_file.h"
#include "platform/trace_sink.h"

namespace lume::platform {

uint32_t TraceTick();

namespace {
std::FILE* g_traceFile = nullptr;
}

bool OpenTrace(const std::string& path) {
  g_traceFile = OpenOutputFile(path);
  return g_traceFile != nullptr;
}

void CloseTrace() {
  if (g_traceFile) std::fclose(g_traceFile);
  g_traceFile = nullptr;
}

bool TraceEnabled() { return g_traceFile != nullptr; }

std::string JsonQuote(const std::string& text) {
  std::string out = "\"";
  for (unsigned char c : text) {
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        if (c < 0x20) {
          char buffer[8];
          std::snprintf(buffer, sizeof buffer, "\\u%04x", c);
          out += buffer;
        } else {
          out += static_cast<char>(c);
        }
    }
  }
  out += '"';
  return out;
}

void Trace(const char* kind, std::initializer_list<TraceField> fields) {
  if (!g_traceFile) return;
  std::string line = "{\"tick\":" + std::to_string(TraceTick()) + ",\"kind\":" + JsonQuote(kind);
  for (const TraceField& field : fields) {
    line += ',';
    line += JsonQuote(field.key);
    line += ':';
    if (auto* number = std::get_if<int64_t>(&field.value)) {
      line += std::to_string(*number);
    } else if (auto* text = std::get_if<std::string>(&field.value)) {
      line += JsonQuote(*text);
    } else {
      // RawJson text is inserted without quoting, so it has to be JSON already.
      line += std::get<RawJson>(field.value).text;
    }
  }
  line += "}\n";
  std::fputs(line.c_str(), g_traceFile);
}

}  // namespace lume::platform
