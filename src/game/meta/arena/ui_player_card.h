// The player's side of a versus screen: his name, his flag and the three skills that he rolled.
#pragma once

#include "engine/ui/widgets.h"
#include "game/prelude.h"

namespace game {

struct UIPlayerCard {
    void Describe(Fields& fields);
    void Fill() const;

    Handle<Text> txt_PlayerName;
    Handle<Image> img_PlayerFlag;
    std::array<Handle<Image>, 3> playerSkillSprites;
    std::array<Handle<Text>, 3> txt_selectedSkills;
};

}  // namespace game
