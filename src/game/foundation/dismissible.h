// Hides its object when a button is tapped: for a page that is only read and closed.
#pragma once

#include "engine/ui/button.h"
#include "game/prelude.h"

namespace game {

class Dismissible : public Component {
public:
    void Describe(Fields& fields) override { BIND_FIELDS(fields, button_); }
    void CreationStep() override;

private:
    Handle<Button> button_;
};

}  // namespace game
