#pragma once

namespace playtest {

// Writes the save of a player who has been shown the whole town and has opened its shops. To be called before a launch.
void SkipTutorial();

}  // namespace playtest
