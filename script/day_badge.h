// The day badge and the status gauge drawn over the game picture, from the parts sheet: the day
// number (switch 0) in a badge at the top left, and ten bars (switches 1..10) at the top right
// while the gauge is shown.
#pragma once

namespace lume::script {

// With the scene check, the badge is drawn only in the game (GameMode 0), while animation is on
// and the message window is visible; in every case only for days 1..30. The gauge follows it
// (restored first with the scene check).
void DrawDayBadge(bool sceneCheck);
// The gauge over the picture; restoring first puts the scene back under it, so a hidden gauge
// leaves the scene.
void DrawGauge(bool restoreFirst);

}  // namespace lume::script
