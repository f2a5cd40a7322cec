// The sample game's two characters, "chara/mina.TIM" and "chara/ren.TIM": 320 x 440 pictures on
// the green key. The figure stands in the left 240 x 440, eyes open and mouth closed; the column
// to its right holds the cells the game script cuts for blinking and speaking, each drawn from
// the same figure with its eyes or mouth changed:
// - eyes, the face's 60 x 24 at (90, 98): open, half-closed, closed, one below the other from
//   (256, 8);
// - mouth, the face's 32 x 18 at (104, 124): closed, half-open, open, one below the other from
//   (256, 96).
#pragma once

#include "tools/sample_game.h"
#include "tools/sample_sketch.h"

namespace lume::tools {

bool WriteSampleCharacters(SampleWriter& writer);

enum class SampleCharacter { Mina, Ren };
enum class Eyes { Open, HalfClosed, Closed };
enum class Mouth { Closed, HalfOpen, Open };

// The character's figure alone, 240 x 440 on the green key, with her or his eyes and mouth as
// given: the event pictures draw the characters as the story shows them.
Sketch DrawCharacter(SampleCharacter who, Eyes eyes, Mouth mouth);

// The colours of a figure: hair, clothes with their darker shade and the outlines. Long hair
// comes with a white collar, a brooch and two bows; short hair with a shirt's front.
struct Figure {
  Rgb hair, hairLine, clothes, clothesDark, clothesLine;
  bool longHair;
};
Figure FigureOf(SampleCharacter who);

// A figure of those colours standing on the green key, 240 x 440, as the characters are drawn:
// the gift box's portraits draw others like them.
Sketch DrawFigure(const Figure& figure, Eyes eyes, Mouth mouth);

}  // namespace lume::tools
