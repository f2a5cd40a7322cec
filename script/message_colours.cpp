// The colour instructions: "M" message text, "N" speaker name, "O" and "P" menu items, "T"
// older history text, "U" text shadow; each takes red, green, blue.
#include "script/colour_settings.h"
#include "script/handlers.h"

namespace lume::script {
namespace {

template <int Triple>
void SetColour(const Operands& ops) {
  ColourSettings.SetTriple(Triple, ops.value[0], ops.value[1], ops.value[2]);
}

}  // namespace

void TextColour(const Operands& ops) { SetColour<1>(ops); }
void NameColour(const Operands& ops) { SetColour<2>(ops); }
void ItemColour(const Operands& ops) { SetColour<3>(ops); }
void ItemOtherColour(const Operands& ops) { SetColour<4>(ops); }
void HistoryColour(const Operands& ops) { SetColour<5>(ops); }
void ShadowColour(const Operands& ops) { SetColour<6>(ops); }

}  // namespace lume::script
