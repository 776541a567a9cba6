// What the island map and a run tell each other across the scene change. Never saved.
#pragma once

namespace game {

struct MetaData {
    // The run was started with an ad: the hero is stronger and gets one full heal.
    static inline bool IsBoostedStart = false;
    static inline bool IsBoostedStartHealthTaken = false;
    // The run ended in the level's teleport.
    static inline bool IsLevelDone = false;
};

}  // namespace game
