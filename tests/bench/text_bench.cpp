// Text drawing per character: glyphs already in the cache (a lookup and a blend) and glyphs
// rendered for the first time.
#include <benchmark/benchmark.h>

#include <string>

#include "gfx/text.h"
#include "platform/files.h"

namespace lume::gfx {
namespace {

// 40 characters of a message line: kana, kanji, punctuation and a few letters.
const std::string& MessageLine() {
  // The line is built on the first call and kept, so encoding it never falls inside a timed loop.
  static const std::string line =
      platform::EncodeShiftJis("「今日は、いい天気ですね。」彼女はそう言って、窓の外を見た。ABCxyz123").value();
  return line;
}

// A byte at or above 0x80 is counted together with the byte after it as one character; other bytes
// count alone. For example, the bytes 0x41 0x93 0xFA count as 2.
int CharacterCount(const std::string& sjis) {
  int count = 0;
  for (size_t i = 0; i < sjis.size(); ++i, ++count)
    if (static_cast<uint8_t>(sjis[i]) >= 0x80) ++i;
  return count;
}

void CachedGlyphs(benchmark::State& state) {
  std::string error;
  if (!CreateFonts(error)) {
    state.SkipWithError(error.c_str());
    return;
  }
  Canvas canvas;
  canvas.Create(800, 600);
  const std::string& line = MessageLine();
  // This untimed draw renders the line's glyphs once, so the timed loop finds each of them already
  // drawn.
  DrawShadowTextMedium(canvas, 10, 10, line, ColourRef(255, 255, 255), 0);
  for (auto _ : state) DrawShadowTextMedium(canvas, 10, 10, line, ColourRef(255, 255, 255), 0);
  // The items are characters, so the reported rate is per character, not per line.
  state.SetItemsProcessed(state.iterations() * CharacterCount(line));
  state.SetLabel("characters with shadow (two glyphs each), medium");
  DeleteFonts();
}
BENCHMARK(CachedGlyphs)->Name("Text/CachedCharacter");

void UncachedGlyphs(benchmark::State& state) {
  Canvas canvas;
  canvas.Create(800, 600);
  const std::string& line = MessageLine();
  std::string error;
  for (auto _ : state) {
    // Timing is paused while the fonts are deleted and created again, so each timed draw starts on
    // fresh fonts.
    state.PauseTiming();
    DeleteFonts();
    if (!CreateFonts(error)) {
      state.SkipWithError(error.c_str());
      return;
    }
    state.ResumeTiming();
    DrawTextSmall(canvas, 10, 10, line, ColourRef(255, 255, 255));
  }
  state.SetItemsProcessed(state.iterations() * CharacterCount(line));
  state.SetLabel("first drawing of each glyph, small");
  DeleteFonts();
}
BENCHMARK(UncachedGlyphs)->Name("Text/UncachedCharacter");

void GridCharacters(benchmark::State& state) {
  std::string error;
  if (!CreateFonts(error)) {
    state.SkipWithError(error.c_str());
    return;
  }
  // DrawGridTextMedium takes no canvas and draws on MainCanvas, so MainCanvas is created before
  // the loop and released after it.
  MainCanvas().Create(800, 600);
  const std::string& line = MessageLine();
  for (auto _ : state) DrawGridTextMedium(10, 10, line, ColourRef(255, 255, 255), 0);
  state.SetItemsProcessed(state.iterations() * CharacterCount(line));
  MainCanvas().Release();
  DeleteFonts();
}
BENCHMARK(GridCharacters)->Name("Text/GridCharacterMedium");

}  // namespace
}  // namespace lume::gfx
