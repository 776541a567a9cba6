// A glowing line from its object to a point: a ray, or with `jitter` a flickering bolt of lightning.
//
//     "Beam": {"to": [0, 30, 0], "width": 1.2, "jitter": 1.5, "color": "#b080ff", "life": 0.3}
#pragma once

#include "engine/render/live_list.h"
#include "engine/ui/sprite.h"

namespace engine {

class Beam : public Listed<Beam> {
public:
    void Describe(Fields& fields) override;
    void EnableStep() override;

    // Moves the far end to a point of the world and starts the beam's life again.
    void Strike(Vec3 point);
    // From 1 down to 0 over its life.
    float Strength() const;

    // In the object's space.
    Vec3 to = Vec3::Forward();
    float width = 1;
    // How far the line strays to the sides.
    float jitter = 0;
    Color color;
    Color coreColor;
    // Its middle column is drawn across the beam; without one the beam has soft edges.
    Sprite sprite;
    // Seconds in which it fades after being shown; 0 for never.
    float life = 0;
    // Seconds after which it flashes again; 0 for never.
    float period = 0;

private:
    double start_ = 0;
};

}  // namespace engine
