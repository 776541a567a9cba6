// A panel that slides, in real time, between its authored place and just beyond one side of the screen, whatever the
// screen's shape. Its object stays active while it is closed.
#pragma once

#include "engine/ui/rect.h"

namespace engine {

class SideMenu : public Component {
public:
    enum class Side { Left, Right, Top, Bottom };

    void Describe(Fields& fields) override;
    void CreationStep() override;
    void LateStep() override;

    void Open() { isOpen_ = true; }
    void Close() { isOpen_ = false; }
    // Where it is or is heading.
    bool IsOpen() const { return isOpen_; }

    Side side = Side::Bottom;
    float seconds = 0.3f;
    // How far beyond the side its box goes, for children that stick out of it.
    float clearance = 80;

private:
    void Slide();

    bool isOpen_ = false;
    float openness_ = 0;
    Vec3 openPosition_;
    Vec2 placedFor_;
};

}  // namespace engine
