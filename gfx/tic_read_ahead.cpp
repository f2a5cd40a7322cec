/*
 * Decodes a `.tic` picture on a separate thread under the key setting of construction time.
 * LoadInto uses that result only while the setting is unchanged, else it falls back to LoadFile.
 */
#include "gfx/tic_read_ahead.h"

#include <utility>

#include "core/core.h"
#include "gfx/picture_load.h"
#include "gfx/picture_readers.h"
#include "platform/files.h"

namespace lume::gfx {

TicReadAhead::TicReadAhead(const std::string& name) : name_(name), key_(TicKey.Key) {
  decoded_ = std::async(std::launch::async, [path = core::DataPath(name), key = key_]() -> std::optional<TicPicture> {
    std::optional<std::vector<uint8_t>> file = ReadPictureFile(path, TicFileLimit);
    if (!file) return std::nullopt;
    return DecodeTic(*file, key);
  });
}

TicReadAhead::~TicReadAhead() {
  if (decoded_.valid()) decoded_.wait();
}

int TicReadAhead::LoadInto(Canvas& canvas) {
  std::optional<TicPicture> ready = decoded_.valid() ? decoded_.get() : std::nullopt;
  // A recovered key then becomes the setting for later reads.
  if (ready && key_ == TicKey.Key && FillCanvas(canvas, ready->picture)) {
    TicKey.Key = ready->key;
    return 1;
  }
  return LoadFile(canvas, name_);
}

}  // namespace lume::gfx
