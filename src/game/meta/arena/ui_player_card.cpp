/*
 * Copies the player's name, flag and rolled skills into a versus card. Fill reads them at the
 * moment of the call, so the roll must come first.
 */
#include "game/meta/arena/ui_player_card.h"

#include "game/combat/skills/skill_scriptable.h"
#include "game/foundation/saves/data_manager.h"
#include "game/foundation/text/localization.h"
#include "game/meta/arena/pvp_data.h"
#include "game/meta/user_data_manager.h"

namespace game {

void UIPlayerCard::Describe(Fields& fields) {
    BIND_FIELDS(fields, txt_PlayerName, img_PlayerFlag, playerSkillSprites, txt_selectedSkills);
}

void UIPlayerCard::Fill() const {
    txt_PlayerName->text = DataManager::PlayerName();
    img_PlayerFlag->sprite = UserDataManager::instance->PlayerFlag().FlagSprite;
    // Each entry must point to a skill, and there may be at most three: at() throws on a fourth.
    for (size_t i = 0; i < PVPData::PlayerSkills.size(); ++i) {
        playerSkillSprites.at(i)->sprite = PVPData::PlayerSkills[i]->image;
        txt_selectedSkills.at(i)->text = Localize(PVPData::PlayerSkills[i]->skillNameLocalizationKey);
    }
}

}  // namespace game
