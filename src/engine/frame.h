#pragma once

namespace engine {

// Advances the game by one frame of 1/60 s. The window, the playtest tool and the tests all step this function.
void RunFrame();

}  // namespace engine
