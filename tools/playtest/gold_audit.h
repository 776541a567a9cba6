// Watches the purse for as long as it lives, and logs an error when gold or souls become negative or no number, or
// when gold goes in a frame that saves nothing in return: a kill after that frame would have cost the player.
#pragma once

#include "tools/playtest/session.h"

namespace playtest {

class GoldAudit : public engine::Entity {
public:
    explicit GoldAudit(Session& session);

private:
    void NoteGold(float gold);
    void NoteChange(std::string_view key);
    void CloseFrame();

    float spent_ = 0;
    bool hasBought_ = false;
};

}  // namespace playtest
