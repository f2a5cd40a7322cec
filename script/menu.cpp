#include "script/menu.h"

namespace lume::script {

MenuState Menu;

void MenuState::reset() { *this = MenuState{}; }

}  // namespace lume::script
