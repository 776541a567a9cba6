/*
 * Fills the arena's HUD: the name area copies both fighters' names and flags into its widgets, and
 * the skill strip makes one icon for each skill in a list. Each of the two claims a static
 * instance in CreationStep, through which the duel's opening reaches it. The opponent's part comes
 * from PVPData, so Init has to follow the roll that writes it.
 */
#include "game/meta/arena/pvp_hud.h"

#include "game/combat/skills/skill_scriptable.h"
#include "game/foundation/saves/data_manager.h"
#include "game/foundation/utilities/singleton.h"
#include "game/meta/arena/pvp_data.h"
#include "game/meta/user_data_manager.h"

namespace game {

REGISTER_COMPONENT(UIPVPNameArea);
REGISTER_COMPONENT(UIPVPSkillItem);
REGISTER_COMPONENT(PVPSkillDisplayer);

void UIPVPNameArea::Describe(Fields& fields) {
    BIND_FIELDS(fields, img_enemyFlag, img_playerFlag, txt_playerName, txt_enemyName);
}

void UIPVPNameArea::CreationStep() {
    ClaimInstance(instance, this);
}

void UIPVPNameArea::Init() const {
    txt_enemyName->text = PVPData::enemyName;
    img_enemyFlag->sprite = PVPData::enemyFlag;
    txt_playerName->text = DataManager::PlayerName();
    img_playerFlag->sprite = UserDataManager::instance->PlayerFlag().FlagSprite;
}

void UIPVPSkillItem::Describe(Fields& fields) {
    BIND_FIELDS(fields, img_content);
}

void PVPSkillDisplayer::Describe(Fields& fields) {
    BIND_FIELDS(fields, imagePrefab);
}

void PVPSkillDisplayer::CreationStep() {
    ClaimInstance(instance, this);
}

void PVPSkillDisplayer::SetVendorRewards(const std::vector<Asset<SkillScriptable>>& skills) {
    ClearVendorRewards();
    for (const SkillScriptable* skill : skills) {
        imgRewards.push_back(imagePrefab.Instantiate(&GetObject()));
        imgRewards.back()->img_content->sprite = skill->image;
    }
}

void PVPSkillDisplayer::ClearVendorRewards() {
    // The list is emptied before the icons are destroyed, so imgRewards keeps no handle to them.
    for (const Handle<UIPVPSkillItem>& item : std::exchange(imgRewards, {})) Destroy(item->GetObject());
}

}  // namespace game
