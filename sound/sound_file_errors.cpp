/*
 * Writes each refused sound file as one error-log line and one trace line of kind sound, both with
 * the path decoded from Shift-JIS. Also turns the negative result codes of the vorbisfile library
 * into short phrases for those reasons.
 */
#include "sound/sound_file_errors.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include "platform/files.h"
#include "platform/platform.h"
#include "platform/trace.h"

namespace lume::sound {

void ReportUnplayableSound(const std::string& path, const std::string& reason) {
  // Paths are Shift-JIS like every name the scripts give; the log and the trace are UTF-8.
  std::string shown = platform::DecodeShiftJis(path);
  platform::LogError("lume: cannot play the sound file " + shown + ": " + reason);
  platform::Trace("sound", {{"file", shown}, {"error", reason}});
}

std::string VorbisErrorText(int code) {
  switch (code) {
    case OV_EREAD: return "read error";
    case OV_ENOTVORBIS: return "not an Ogg Vorbis stream";
    case OV_EVERSION: return "unsupported Vorbis version";
    case OV_EBADHEADER: return "damaged Vorbis header";
    case OV_EBADLINK: return "damaged Ogg stream";
    case OV_ENOSEEK: return "stream cannot be sought";
    case OV_HOLE: return "gap in the Ogg stream";
    // Any other code keeps its number in the text, so it can still be looked up.
    default: return "damaged Vorbis data (" + std::to_string(code) + ")";
  }
}

}  // namespace lume::sound
