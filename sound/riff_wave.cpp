/*
 * Parses and builds RIFF WAVE byte images. ReadWave finds the first RIFF chunk of form WAVE, walks
 * the chunks after it with FindChunk to a format chunk and then to a data chunk following it, and
 * returns the format record with a span over the sample bytes inside the caller's buffer, so that
 * buffer must outlive the result. Each failure carries its error and any format already read.
 * WriteWave builds the reverse: one form holding a format chunk and a data chunk.
 */
#include "sound/riff_wave.h"

#include <algorithm>
#include <cstring>
#include <optional>

namespace lume::sound {
namespace {

// Every chunk header is a four-byte id and a four-byte little-endian size; the format record read
// here spans 18 bytes, through extraSize.
constexpr size_t ChunkHeaderBytes = 8;
constexpr size_t FormatRecordBytes = 18;

// Copies exactly four characters and no terminator.
void AppendId(std::vector<uint8_t>& out, const char* id) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(id[i]));
}

bool IdIs(const uint8_t* at, const char* id) { return std::memcmp(at, id, 4) == 0; }

struct Chunk {
  size_t body = 0;   // offset of the chunk's first byte after its header
  uint32_t size = 0; // declared size
};

// Finds the chunk `id` among the chunks from `from` to `end`, skipping others with their pad
// byte. A chunk to be skipped that runs past `end` ends the search.
std::optional<Chunk> FindChunk(std::span<const uint8_t> bytes, size_t from, size_t end, const char* id) {
  size_t at = from;
  while (at < end && end - at >= ChunkHeaderBytes) {
    uint32_t size = ReadLittle32(bytes.data() + at + 4);
    // The matching chunk's size is not checked against end; ReadWave does that for the data chunk.
    if (IdIs(bytes.data() + at, id)) return Chunk{at + ChunkHeaderBytes, size};
    // Computed in 64 bits so a size near 4 GiB cannot wrap; e.g. a 5-byte chunk at offset 12 is
    // skipped to 12 + 8 + 5 + 1 = 26.
    uint64_t next = static_cast<uint64_t>(at) + ChunkHeaderBytes + size + (size & 1);
    if (next > end) return std::nullopt;
    at = static_cast<size_t>(next);
  }
  return std::nullopt;
}

// The first top-level "RIFF" chunk whose form type is "WAVE".
std::optional<Chunk> FindWaveForm(std::span<const uint8_t> bytes) {
  size_t at = 0;
  // A form needs 12 bytes, header plus form type; the returned body points at the type, so its
  // chunks start 4 bytes later.
  while (at < bytes.size() && bytes.size() - at >= ChunkHeaderBytes + 4) {
    uint32_t size = ReadLittle32(bytes.data() + at + 4);
    if (IdIs(bytes.data() + at, "RIFF") && size >= 4 && IdIs(bytes.data() + at + 8, "WAVE")) {
      return Chunk{at + ChunkHeaderBytes, size};
    }
    uint64_t next = static_cast<uint64_t>(at) + ChunkHeaderBytes + size + (size & 1);
    if (next > bytes.size()) return std::nullopt;
    at = static_cast<size_t>(next);
  }
  return std::nullopt;
}

WaveReadResult Failure(WaveReadError error, const char* reason, const platform::WaveFormat& format = {}) {
  WaveReadResult result;
  result.error = error;
  result.reason = reason;
  result.format = format;
  return result;
}

}  // namespace

uint32_t ReadLittle32(const uint8_t* bytes) {
  // The top byte is widened before its shift, since a promoted int holding 0x80 shifted left by 24
  // would overflow.
  return bytes[0] | (bytes[1] << 8) | (bytes[2] << 16) | (static_cast<uint32_t>(bytes[3]) << 24);
}

uint16_t ReadLittle16(const uint8_t* bytes) { return static_cast<uint16_t>(bytes[0] | (bytes[1] << 8)); }

void AppendLittle(std::vector<uint8_t>& out, uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

WaveReadResult ReadWave(std::span<const uint8_t> bytes) {
  std::optional<Chunk> form = FindWaveForm(bytes);
  if (!form) return Failure(WaveReadError::NotRiffWave, "no RIFF WAVE form");
  // Writers often leave the form's size wrong (0, or the size of a stream still being written):
  // its chunks are looked for up to the file's end.
  size_t formEnd = bytes.size();
  std::optional<Chunk> fmt = FindChunk(bytes, form->body + 4, formEnd, "fmt ");
  // Eighteen bytes must lie in the file after the chunk's body, whatever size the chunk declares.
  if (!fmt || bytes.size() - fmt->body < FormatRecordBytes) return Failure(WaveReadError::NoFormat, "no format chunk");

  const uint8_t* record = bytes.data() + fmt->body;
  platform::WaveFormat format;
  format.formatTag = ReadLittle16(record);
  format.channels = ReadLittle16(record + 2);
  format.samplesPerSecond = ReadLittle32(record + 4);
  format.bytesPerSecond = ReadLittle32(record + 8);
  format.blockAlign = ReadLittle16(record + 12);
  format.bitsPerSample = ReadLittle16(record + 14);
  format.extraSize = ReadLittle16(record + 16);

  // The data chunk is sought only after the format chunk and its pad byte.
  uint64_t afterFormat = uint64_t{fmt->body} + fmt->size + (fmt->size & 1);
  if (afterFormat > formEnd) return Failure(WaveReadError::NoData, "no data chunk", format);
  std::optional<Chunk> data = FindChunk(bytes, static_cast<size_t>(afterFormat), formEnd, "data");
  if (!data) return Failure(WaveReadError::NoData, "no data chunk", format);
  // Written this way round because FindChunk only returns bodies within the file, so the
  // subtraction cannot underflow.
  if (data->size > bytes.size() - data->body) {
    return Failure(WaveReadError::DataTruncated, "data chunk runs past the end of the file", format);
  }
  WaveReadResult result;
  result.format = format;
  result.data = bytes.subspan(data->body, data->size);
  return result;
}

std::vector<uint8_t> WriteWave(const platform::WaveFormat& format, std::span<const uint8_t> data,
                               uint32_t formatBytes) {
  std::vector<uint8_t> out;
  uint32_t pad = data.size() & 1;
  out.reserve(20 + formatBytes + 8 + data.size() + pad);
  AppendId(out, "RIFF");
  // Counts the form type, both chunk headers, the format record, the data and its pad: formatBytes
  // 16 and 1001 data bytes give 4 + 8 + 16 + 8 + 1001 + 1 = 1038, 1046 bytes in all, matching the
  // reserve.
  AppendLittle(out, static_cast<uint32_t>(4 + 8 + formatBytes + 8 + data.size() + pad), 4);
  AppendId(out, "WAVE");
  AppendId(out, "fmt ");
  AppendLittle(out, formatBytes, 4);
  AppendLittle(out, format.formatTag, 2);
  AppendLittle(out, format.channels, 2);
  AppendLittle(out, format.samplesPerSecond, 4);
  AppendLittle(out, format.bytesPerSecond, 4);
  AppendLittle(out, format.blockAlign, 2);
  AppendLittle(out, format.bitsPerSample, 2);
  // A 16-byte record leaves extraSize out; a record longer than 18 bytes is filled with zeros.
  if (formatBytes >= 18) AppendLittle(out, format.extraSize, 2);
  for (uint32_t i = 18; i < formatBytes; ++i) out.push_back(0);
  AppendId(out, "data");
  // The pad byte is not counted in the data chunk's size.
  AppendLittle(out, static_cast<uint32_t>(data.size()), 4);
  out.insert(out.end(), data.begin(), data.end());
  if (pad) out.push_back(0);
  return out;
}

}  // namespace lume::sound
