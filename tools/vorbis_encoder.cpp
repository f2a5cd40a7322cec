/*
 * Encodes interleaved 16-bit samples into an in-memory Ogg Vorbis stream with libvorbis and
 * libogg. The three header packets are flushed onto pages of their own first. The samples then go
 * to the analysis buffer in chunks, and after each chunk the drain lambda turns finished blocks
 * into packets and full pages, which are appended to the output. A zero-length write ends the
 * stream, and a last flush emits the partial final page. All encoder state is local and is cleared
 * before returning.
 */
#include "tools/vorbis_encoder.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>

namespace lume::tools {
namespace {

// libogg keeps a page's header and body in separate buffers, so joining them gives the page's
// bytes as they lie in a file.
void AppendPage(std::vector<uint8_t>& out, const ogg_page& page) {
  out.insert(out.end(), page.header, page.header + page.header_len);
  out.insert(out.end(), page.body, page.body + page.body_len);
}

}  // namespace

std::vector<uint8_t> EncodeVorbis(const std::vector<int16_t>& samples, int channels, int rate) {
  std::vector<uint8_t> out;
  vorbis_info info;
  vorbis_info_init(&info);
  // On refusal only `info` has been initialised, so it is the only thing cleared, and the caller
  // gets an empty vector.
  if (vorbis_encode_init_vbr(&info, channels, rate, 0.4f) != 0) {
    vorbis_info_clear(&info);
    return out;
  }
  vorbis_comment comment;
  vorbis_comment_init(&comment);
  vorbis_comment_add_tag(&comment, "ENCODER", "lume-tool");
  vorbis_dsp_state dsp;
  vorbis_block block;
  vorbis_analysis_init(&dsp, &info);
  vorbis_block_init(&dsp, &block);
  ogg_stream_state stream;
  // A fixed serial keeps the output identical across runs for the same samples.
  ogg_stream_init(&stream, 0x6c756d65);

  ogg_packet header, headerComment, headerCode;
  vorbis_analysis_headerout(&dsp, &comment, &header, &headerComment, &headerCode);
  ogg_stream_packetin(&stream, &header);
  ogg_stream_packetin(&stream, &headerComment);
  ogg_stream_packetin(&stream, &headerCode);
  // Flushing here puts the headers on their own pages, so audio data starts on a fresh page.
  ogg_page page;
  while (ogg_stream_flush(&stream, &page) != 0) AppendPage(out, page);

  // Feeds the samples a chunk at a time, then the end of the stream, writing pages as they fill.
  auto drain = [&] {
    while (vorbis_analysis_blockout(&dsp, &block) == 1) {
      vorbis_analysis(&block, nullptr);
      vorbis_bitrate_addblock(&block);
      ogg_packet packet;
      while (vorbis_bitrate_flushpacket(&dsp, &packet) != 0) {
        ogg_stream_packetin(&stream, &packet);
        while (ogg_stream_pageout(&stream, &page) != 0) AppendPage(out, page);
      }
    }
  };
  // A trailing incomplete frame is dropped: 5 stereo samples give 2 frames.
  const size_t frames = samples.size() / static_cast<size_t>(channels);
  constexpr size_t Chunk = 4096;
  for (size_t done = 0; done < frames;) {
    size_t count = std::min(Chunk, frames - done);
    // The buffer is planar, one array per channel, so interleaved samples are split by channel
    // below. A count of at most 4096 fits in an int.
    float** buffer = vorbis_analysis_buffer(&dsp, static_cast<int>(count));
    for (size_t i = 0; i < count; ++i) {
      for (int c = 0; c < channels; ++c) {
        // Dividing by 32768 maps -32768..32767 onto -1.0..0.99997.
        buffer[c][i] = samples[(done + i) * static_cast<size_t>(channels) + static_cast<size_t>(c)] / 32768.0f;
      }
    }
    vorbis_analysis_wrote(&dsp, static_cast<int>(count));
    done += count;
    drain();
  }
  // A zero-length write marks the end of input, so the following drain releases the last blocks.
  vorbis_analysis_wrote(&dsp, 0);
  drain();
  while (ogg_stream_flush(&stream, &page) != 0) AppendPage(out, page);
  ogg_stream_clear(&stream);
  vorbis_block_clear(&block);
  vorbis_dsp_clear(&dsp);
  vorbis_comment_clear(&comment);
  vorbis_info_clear(&info);
  return out;
}

}  // namespace lume::tools
