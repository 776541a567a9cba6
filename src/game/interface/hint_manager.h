// Chooses the tip of the revive page, among the upgrades that the player can still buy.
#pragma once

#include "engine/ui/text.h"
#include "game/prelude.h"

namespace game {

class HintManager {
public:
    // False, with the text left alone, when everything is at its maximum.
    static bool SetHint(Text& text);

    // The keys of the tips.
    static std::string_view BlacksmithHint();
    static std::string_view PetHint() { return "revive_hint_pet"; }
    static std::string_view SkillHint() { return "revive_hint_skills"; }
};

}  // namespace game
