// `lume-tool voi wrap|unwrap|decode`: Ogg Vorbis files to and from the game's `.voi` files, and
// `.voi` files to 16-bit WAVE files as the game decodes its voices and effects.
#include <charconv>
#include <span>
#include <string>
#include <string_view>

#include "platform/files.h"
#include "sound/voi_decoder.h"
#include "sound/voi_file.h"
#include "tools/verbs.h"

namespace lume::tools {
namespace {

constexpr const char* Usage =
    "voi wrap IN.ogg OUT.voi [--pad N] | voi unwrap IN.voi OUT.ogg | voi decode IN.voi OUT.wav";

// `args[0]` is the verb, `args[1]` the input and `args[2]` the output. Three arguments mean no
// padding (0). Five arguments need "--pad" and then a whole decimal from 0 to 127. "12x" fails
// because parsing stops before the end, and "200" fails the range check.
bool ParsePad(const std::vector<std::string>& args, int& pad) {
  pad = 0;
  if (args.size() == 3) return true;
  if (args.size() != 5 || args[3] != "--pad") return false;
  const std::string& text = args[4];
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), pad);
  return error == std::errc() && end == text.data() + text.size() && pad >= 0 && pad <= 127;
}

// An Ogg stream starts with the capture pattern of its first page.
bool IsOggStream(std::span<const uint8_t> bytes) {
  // A stream shorter than 4 bytes is rejected before the view is built, so no byte past its end is
  // read.
  return bytes.size() >= 4 && std::string_view(reinterpret_cast<const char*>(bytes.data()), 4) == "OggS";
}

int Wrap(const std::vector<std::string>& args) {
  int pad = 0;
  // ParsePad also checks the argument count, so Wrap needs no separate size check.
  if (!ParsePad(args, pad)) return UsageError(Usage);
  std::optional<std::vector<uint8_t>> ogg = platform::ReadWholeFile(args[1]);
  if (!ogg) return Failure(args[1], "cannot read");
  if (!IsOggStream(*ogg)) return Failure(args[1], "not an Ogg stream");
  if (!platform::WriteWholeFile(args[2], sound::WrapVoi(*ogg, pad))) return Failure(args[2], "cannot write");
  return ExitOk;
}

int Unwrap(const std::vector<std::string>& args) {
  if (args.size() != 3) return UsageError(Usage);
  std::optional<std::vector<uint8_t>> voi = platform::ReadWholeFile(args[1]);
  if (!voi) return Failure(args[1], "cannot read");
  sound::VoiSplitResult split = sound::SplitVoi(*voi);
  if (!split.ok) return Failure(args[1], split.reason);
  // The span borrows `voi`'s buffer, covering everything from the prefix's end to the file's end.
  std::span<const uint8_t> ogg(voi->data() + split.streamOffset, voi->size() - split.streamOffset);
  // Only the four capture bytes are checked, not the whole stream.
  if (!IsOggStream(ogg)) return Failure(args[1], "no Ogg stream after the prefix");
  if (!platform::WriteWholeFile(args[2], ogg)) return Failure(args[2], "cannot write");
  return ExitOk;
}

int Decode(const std::vector<std::string>& args) {
  if (args.size() != 3) return UsageError(Usage);
  sound::WaveImage image;
  // The decoder has written its own diagnostic when it fails.
  if (sound::DecodeVoiToWave(args[1], 2, image) == -1) return Failure(args[1], "cannot decode");
  // The bytes stay owned by `image`, which outlives the write.
  std::span<const uint8_t> wave(image.bytes.get(), static_cast<size_t>(image.length));
  if (!platform::WriteWholeFile(args[2], wave)) return Failure(args[2], "cannot write");
  return ExitOk;
}

}  // namespace

// Each verb checks its own argument count. Unknown or missing verbs print the usage.
int RunVoi(const std::vector<std::string>& args) {
  if (args.empty()) return UsageError(Usage);
  if (args[0] == "wrap") return Wrap(args);
  if (args[0] == "unwrap") return Unwrap(args);
  if (args[0] == "decode") return Decode(args);
  return UsageError(Usage);
}

}  // namespace lume::tools
