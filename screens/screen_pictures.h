// What the front-end screens share in loading their pictures (local to screens/).
#pragma once

namespace lume::screens {

// Loads a screen's button sheet into `LayerCanvases` 11 and makes it the button sheet.
void LoadButtonSheet(const char* name);

}  // namespace lume::screens
