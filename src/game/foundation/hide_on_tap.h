// Makes the button of its object hide another object: the close button of a page that has no other behaviour.
#pragma once

#include "game/prelude.h"

namespace game {

class HideOnTap : public Component {
public:
    void Describe(Fields& fields) override { BIND_FIELDS(fields, target_); }
    void CreationStep() override;

private:
    Handle<Object> target_;
};

}  // namespace game
