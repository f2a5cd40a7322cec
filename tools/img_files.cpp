/*
 * Links picture files to the gfx and platform codecs. KindOfName picks a kind from a name, and
 * callers pass it to ReadPictureInput, which decides how many bytes to load, and to
 * ReadPictureFile, which decodes .TIM and .tic bytes into a gfx::Canvas copied out by PictureOf
 * and any other bytes through the platform decoder; TimFileOf runs the other way, filling a canvas
 * from a picture.
 */
#include "tools/img_files.h"

#include <cstring>

#include "gfx/tic_format.h"
#include "gfx/tim_format.h"
#include "gfx/picture_readers.h"
#include "platform/files.h"
#include "platform/png_writer.h"

namespace lume::tools {
namespace {

platform::Picture24 PictureOf(const gfx::Canvas& canvas) {
  platform::Picture24 picture;
  picture.Allocate(canvas.Width(), canvas.Height());
  // Copies as many bytes as the new picture's buffer holds, so the canvas's bits must match its
  // size and layout.
  std::memcpy(picture.bits.data(), canvas.Bits(), picture.bits.size());
  return picture;
}

}  // namespace

std::optional<std::vector<uint8_t>> ReadPictureInput(const std::string& path, PictureFileKind kind,
                                                     std::string& reason) {
  // Set first so each failure not given another reason reports "cannot read".
  reason = "cannot read";
  if (kind == PictureFileKind::Tim) {
    std::optional<std::vector<uint8_t>> header = platform::ReadFilePrefix(path, gfx::TimHeaderSize);
    // A file shorter than the header comes back as its few bytes rather than nothing.
    if (!header || header->size() < gfx::TimHeaderSize) return header;
    // The second read stops at the size the header names, so bytes after it are never loaded.
    return platform::ReadFilePrefix(path, gfx::TimBytesNeeded(*header));
  }
  const uint64_t limit = kind == PictureFileKind::Tic ? gfx::TicFileLimit : gfx::BitmapFileLimit;
  platform::LimitedRead file = platform::ReadFileWithin(path, limit);
  if (file.outcome == platform::LimitedRead::Outcome::TooLarge) reason = platform::TooLargeText(limit);
  if (!file) return std::nullopt;
  return std::move(file.bytes);
}

PictureFileKind KindOfName(const std::string& name) {
  if (name.size() < 3) return PictureFileKind::Other;
  std::string last = name.substr(name.size() - 3);
  // Lowers ASCII letters only, so "a.TiM" is a Tim; no dot is required, so "xtim" counts too.
  for (char& c : last) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  if (last == "tim") return PictureFileKind::Tim;
  if (last == "tic") return PictureFileKind::Tic;
  return PictureFileKind::Other;
}

std::vector<uint8_t> TimFileOf(const platform::Picture24& picture, uint32_t seed) {
  gfx::Canvas canvas;
  gfx::FillCanvas(canvas, picture);
  return gfx::WriteTim(canvas, seed);
}

std::optional<platform::Picture24> ReadPictureFile(const std::vector<uint8_t>& bytes, PictureFileKind kind,
                                                   uint32_t key, std::string& reason) {
  gfx::Canvas canvas;
  if (kind == PictureFileKind::Tim) {
    gfx::TimStatus status = gfx::ReadTim(bytes, canvas);
    if (status != gfx::TimStatus::Ok) {
      reason = gfx::TimStatusText(status);
      return std::nullopt;
    }
    return PictureOf(canvas);
  }
  if (kind == PictureFileKind::Tic) {
    gfx::TicReadResult result = gfx::ReadTic(bytes, key, canvas);
    if (!result.ok) {
      reason = result.reason;
      return std::nullopt;
    }
    return PictureOf(canvas);
  }
  platform::PictureDecodeResult result = platform::DecodePicture(bytes);
  // The decoder's reason is copied even when a picture came back.
  reason = result.reason;
  return std::move(result.picture);
}

bool WritePngFile(const std::string& path, const platform::Picture24& picture) {
  return platform::WritePng(path, {picture.bits.data(), picture.width, picture.height, picture.stride});
}

}  // namespace lume::tools
