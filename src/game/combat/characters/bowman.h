// The bow and the arrow in the hands of an archer, friend or foe, as a part of the skill system that shoots with them.
#pragma once

#include "game/prelude.h"

namespace engine {
class Model;
}

namespace game {

class Bowman {
public:
    // At full weight, blend shape 0 rests the arrow on the string and bends the bow.
    Handle<Model> arrow;
    Handle<Model> bow;

protected:
    void DrawBow(float seconds, float delay = 0) const;
    // The arrow is gone, and the string snaps back.
    void ReleaseBow(float seconds) const;
    // A new arrow on a slack string; also for a shot that was cut short with the bow still drawn.
    void RestBow() const;

private:
    void StopBending() const;
};

}  // namespace game
