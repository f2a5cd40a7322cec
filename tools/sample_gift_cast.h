// The sample game's ten characters as the extra screens know them, and the twelve gift voices
// each of them speaks. Character c is the CG gallery's and the event replay list's tab c and the
// category of its pictures and scenes (sample/tables.txt), the gift box's tab c and portrait c,
// and line c + 1 of sample/gift_voices.txt; Mina and Ren are the story's two.
#pragma once

#include <array>

namespace lume::tools {

struct GiftCharacter {
  const char* name;    // the tab's label
  const char* folder;  // below "gift"; voice v is FOLDER_NN.wav, NN = v + 1 in two digits
  // How espeak-ng speaks the character: a voice variant and a pitch of its own.
  const char* voice;
  int pitch;
  int babblePitch;  // in Hz, where there is no espeak-ng
};

inline constexpr std::array<GiftCharacter, 10> GiftCast = {{
    {"ミナ", "mina", "en-us+f3", 50, 230},
    {"レン", "ren", "en-us+m3", 50, 130},
    {"ハル", "haru", "en-us+m1", 62, 150},
    {"ソラ", "sora", "en-gb+f2", 60, 260},
    {"ユキ", "yuki", "en-us+f4", 70, 280},
    {"カイ", "kai", "en-gb+m5", 38, 110},
    {"アオイ", "aoi", "en-gb+f1", 45, 210},
    {"リン", "rin", "en-us+f5", 80, 300},
    {"ナギ", "nagi", "en-gb+m7", 55, 140},
    {"トワ", "towa", "en-us+m2", 25, 95},
}};

struct GiftVoiceLine {
  const char* title;  // the voice button's label
  const char* text;   // what is said, short enough to last under 1.5 s
};

inline constexpr std::array<GiftVoiceLine, 12> GiftVoiceLines = {{
    {"おはよう", "Good morning!"},
    {"ありがとう", "Thank you!"},
    {"おかえり", "Welcome back!"},
    {"いってきます", "I'm off!"},
    {"おやすみ", "Good night."},
    {"がんばって", "Do your best!"},
    {"やったね", "We did it!"},
    {"また明日", "See you tomorrow."},
    {"だいじょうぶ", "It's all right."},
    {"いただきます", "Itadakimasu!"},
    {"おめでとう", "Omedetou!"},
    {"だいすき", "Daisuki!"},
}};

}  // namespace lume::tools
