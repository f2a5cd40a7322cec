// The pictures: "mina_morning" with its variants a and c, "ren_study" (800 x 700, taller than
// the screen), "lake_evening" with its variant a, "rain_window", and the endings'
// "light_ending" with its variant a and "lake_ending".
#include "tools/sample_event_pictures.h"

#include <cmath>
#include <string>

#include "gfx/tic_format.h"
#include "tools/sample_event_scenes.h"

namespace lume::tools {
namespace {

constexpr int32_t ThumbWidth = 120;
constexpr int32_t ThumbHeight = 90;

// The picture's top 800 x 600 shrunk to a thumbnail, each pixel the mean of the area it covers;
// `grey` takes each pixel's brightness instead of its colour.
platform::Picture24 Thumbnail(const platform::Picture24& picture, bool grey) {
  platform::Picture24 thumb;
  thumb.Allocate(ThumbWidth, ThumbHeight);
  for (int32_t ty = 0; ty < ThumbHeight; ++ty) {
    for (int32_t tx = 0; tx < ThumbWidth; ++tx) {
      const int32_t x0 = tx * 800 / ThumbWidth, x1 = (tx + 1) * 800 / ThumbWidth;
      const int32_t y0 = ty * 600 / ThumbHeight, y1 = (ty + 1) * 600 / ThumbHeight;
      double sum[3] = {0, 0, 0};
      for (int32_t y = y0; y < y1; ++y) {
        for (int32_t x = x0; x < x1; ++x) {
          for (int c = 0; c < 3; ++c) sum[c] += picture.Row(y)[x * 3 + c];
        }
      }
      const double n = static_cast<double>((x1 - x0) * (y1 - y0));
      uint8_t* out = thumb.Row(ty) + tx * 3;
      if (grey) {
        const double brightness = (0.114 * sum[0] + 0.587 * sum[1] + 0.299 * sum[2]) / n;
        out[0] = out[1] = out[2] = static_cast<uint8_t>(std::lround(brightness));
      } else {
        for (int c = 0; c < 3; ++c) out[c] = static_cast<uint8_t>(std::lround(sum[c] / n));
      }
    }
  }
  return thumb;
}

bool WriteTic(SampleWriter& writer, const std::string& name, const platform::Picture24& picture) {
  return writer.Write(name, gfx::WriteTic(platform::EncodeBitmap(picture), gfx::DefaultTicKey));
}

// A picture under its stem, its thumbnails made from it.
bool WriteWithThumbnails(SampleWriter& writer, const std::string& stem, const platform::Picture24& picture) {
  return WriteTic(writer, "cg/" + stem + ".tic", picture) &&
         WriteTic(writer, "thumbs/color/" + stem + "-2.tic", Thumbnail(picture, false)) &&
         WriteTic(writer, "thumbs/mono/" + stem + "-1.tic", Thumbnail(picture, true));
}

}  // namespace

bool WriteSampleEventPictures(SampleWriter& writer) {
  return WriteWithThumbnails(writer, "mina_morning", MinaMorning(MorningLook::Smiling)) &&
         WriteTic(writer, "cg/mina_morninga.tic", MinaMorning(MorningLook::Laughing)) &&
         WriteTic(writer, "cg/mina_morningc.tic", MinaMorning(MorningLook::Drowsy)) &&
         WriteWithThumbnails(writer, "ren_study", RenStudy()) &&
         WriteWithThumbnails(writer, "lake_evening", LakeEvening(false)) &&
         WriteTic(writer, "cg/lake_eveninga.tic", LakeEvening(true)) &&
         WriteWithThumbnails(writer, "rain_window", RainWindow()) &&
         WriteWithThumbnails(writer, "light_ending", LighthouseEnding(false)) &&
         WriteTic(writer, "cg/light_endinga.tic", LighthouseEnding(true)) &&
         WriteWithThumbnails(writer, "lake_ending", LakeEnding());
}

}  // namespace lume::tools
