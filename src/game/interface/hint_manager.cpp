#include "game/interface/hint_manager.h"

#include "game/combat/characters/pet/pet_manager.h"
#include "game/combat/skills/skill_scriptable.h"
#include "game/foundation/data/pet_data.h"
#include "game/foundation/data/upgrade_data.h"
#include "game/foundation/game_play_manager.h"
#include "game/foundation/saves/data_manager.h"
#include "game/foundation/text/localization.h"

namespace game {
namespace {

const UpgradeData& Limits() {
    return *UpgradeManager::instance->upgradeData;
}

bool CanUpgradeEquipment() {
    return std::min({DataManager::ArmorLevel(), DataManager::HelmetLevel(), DataManager::SwordLevel(),
                     DataManager::BootsLevel()}) < Limits().maxEquipmentUpgrade;
}

bool CanUpgradeSkill() {
    return std::ranges::any_of(GamePlayManager::Instance->SkillScriptables, [](const SkillScriptable* skill) {
        return skill->Level() > 0 && skill->Level() < Limits().maxMagicUpgrade;
    });
}

bool CanUpgradePet() {
    return PetManager::instance && std::ranges::any_of(PetManager::instance->PetDatas, [](const PetData* pet) {
               return pet->attackPowerLevel() > 0 &&
                      std::min(pet->attackPowerLevel(), pet->attackSpeedLevel()) < pet->maxPetLevel;
           });
}

}  // namespace

bool HintManager::SetHint(Text& text) {
    std::vector<std::string_view> tips;
    if (CanUpgradeEquipment()) tips.push_back(BlacksmithHint());
    if (CanUpgradeSkill()) tips.push_back(SkillHint());
    if (CanUpgradePet()) tips.push_back(PetHint());
    if (tips.empty()) return false;
    text.text = Localize("hint", Localize(Random.Pick(tips)));
    return true;
}

std::string_view HintManager::BlacksmithHint() {
    // In wide numbers, for a save with absurd levels.
    const int64_t worn = int64_t(DataManager::ArmorLevel()) + DataManager::HelmetLevel() + DataManager::BootsLevel();
    return worn > 3 * int64_t(DataManager::SwordLevel()) ? "revive_hint_weapon" : "revive_hint_armor";
}

}  // namespace game
