// `lume-tool img encode|decode|tic-key`: converts pictures to and from the game's `.TIM` and
// `.tic` formats and finds the key of a `.tic` file.
#include <cstdio>
#include <optional>
#include <random>
#include <string>

#include "gfx/tic_format.h"
#include "platform/files.h"
#include "tools/img_files.h"
#include "tools/verbs.h"

namespace lume::tools {
namespace {

// Printed by UsageError for any argument mistake in the three verbs.
constexpr const char* Usage =
    "img encode IN OUT [--seed N | --key N] | img decode IN OUT.png [--key N] | img tic-key FILE";

// `--seed N` or `--key N` after the two file names; N decimal or 0x-hexadecimal.
bool ParseOption(const std::vector<std::string>& args, const char* allowed, std::optional<uint32_t>& seed,
                 std::optional<uint32_t>& key) {
  // args holds the verb, IN and OUT, so three entries means no option was given and both optionals
  // stay empty.
  if (args.size() == 3) return true;
  if (args.size() != 5) return false;
  const std::string& name = args[3];
  if (name != "--seed" && name != "--key") return false;
  // allowed is a space-separated list searched as a substring, so decode, passing only "--key",
  // turns away --seed.
  if (std::string(allowed).find(name) == std::string::npos) return false;
  char* end = nullptr;
  // Base 0 takes decimal, 0x hexadecimal and also a leading 0 as octal, so "010" gives 8.
  unsigned long long value = std::strtoull(args[4].c_str(), &end, 0);
  // strtoull negates a value after a minus sign rather than failing, so the sign is refused
  // outright, as are trailing characters and values over 32 bits.
  if (args[4].empty() || *end != '\0' || value > 0xFFFFFFFFull || args[4][0] == '-') return false;
  (name == "--seed" ? seed : key) = static_cast<uint32_t>(value);
  return true;
}

int Encode(const std::vector<std::string>& args) {
  std::optional<uint32_t> seed;
  std::optional<uint32_t> key;
  if (!ParseOption(args, "--seed --key", seed, key)) return UsageError(Usage);
  PictureFileKind kind = KindOfName(args[2]);
  // The output name picks the option: a .TIM takes only --seed, a .tic only --key.
  if (kind == PictureFileKind::Tim && key) return UsageError(Usage);
  if (kind == PictureFileKind::Tic && seed) return UsageError(Usage);
  if (kind == PictureFileKind::Other) return Failure(args[2], "the output must end in .TIM or .tic");
  std::string reason;
  // The input is read whole under the bitmap limit whatever its name, then decoded only to check
  // that it is a picture.
  std::optional<std::vector<uint8_t>> input = ReadPictureInput(args[1], PictureFileKind::Other, reason);
  if (!input) return Failure(args[1], reason);
  platform::PictureDecodeResult decoded = platform::DecodePicture(*input);
  if (!decoded.picture) return Failure(args[1], decoded.reason);
  std::vector<uint8_t> output;
  if (kind == PictureFileKind::Tic) {
    // The .tic output wraps the input file's own bytes, not the decoded picture.
    output = gfx::WriteTic(*input, key.value_or(gfx::DefaultTicKey));
  } else {
    // Without --seed, a fresh seed from random_device makes each run's file differ.
    output = TimFileOf(*decoded.picture, seed ? *seed : static_cast<uint32_t>(std::random_device{}()));
  }
  if (!platform::WriteWholeFile(args[2], output)) return Failure(args[2], "cannot write");
  return ExitOk;
}

int Decode(const std::vector<std::string>& args) {
  std::optional<uint32_t> seed;
  std::optional<uint32_t> key;
  if (!ParseOption(args, "--key", seed, key)) return UsageError(Usage);
  // Only the exact suffixes .png and .PNG pass; "a.Png" is refused.
  std::string suffix = args[2].size() >= 4 ? args[2].substr(args[2].size() - 4) : "";
  if (suffix != ".png" && suffix != ".PNG") return Failure(args[2], "the output must end in .png");
  std::string reason;
  std::optional<std::vector<uint8_t>> input = ReadPictureInput(args[1], KindOfName(args[1]), reason);
  if (!input) return Failure(args[1], reason);
  std::optional<platform::Picture24> picture =
      ReadPictureFile(*input, KindOfName(args[1]), key.value_or(gfx::DefaultTicKey), reason);
  if (!picture) return Failure(args[1], reason);
  if (!WritePngFile(args[2], *picture)) return Failure(args[2], "cannot write");
  return ExitOk;
}

int TicKeyOf(const std::vector<std::string>& args) {
  if (args.size() != 2) return UsageError(Usage);
  std::string reason;
  std::optional<std::vector<uint8_t>> input = ReadPictureInput(args[1], PictureFileKind::Tic, reason);
  if (!input) return Failure(args[1], reason);
  std::optional<uint32_t> key = gfx::FindTicKey(*input, gfx::DefaultTicKey);
  if (!key) return Failure(args[1], "no key descrambles the file to a picture");
  // The key is printed in decimal, a form --key accepts back.
  std::printf("%u\n", *key);
  return ExitOk;
}

}  // namespace

int RunImg(const std::vector<std::string>& args) {
  if (args.empty()) return UsageError(Usage);
  // encode and decode need at least IN and OUT before ParseOption indexes args; tic-key checks its
  // own count.
  if (args[0] == "encode" && args.size() >= 3) return Encode(args);
  if (args[0] == "decode" && args.size() >= 3) return Decode(args);
  if (args[0] == "tic-key") return TicKeyOf(args);
  return UsageError(Usage);
}

}  // namespace lume::tools
