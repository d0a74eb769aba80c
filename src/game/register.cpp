#include "game/register.h"

namespace Game {

void RegisterGame() {}

} // namespace Game
