/*
 * Presents one skill as an upgrade row, taking level and cost from its SkillScriptable and damage
 * from that and the hero's stats. SetData must run before the row is drawn, since nearly every
 * override reads the skill. A tap on select and the purchase that unlocks a skill both raise
 * OnSkillSelect and then rebuild the hero's skills.
 */
#include "game/interface/shops/magic/ui_shop_content_magician.h"

#include "game/combat/characters/player/player.h"
#include "game/combat/characters/player/player_items.h"
#include "game/combat/characters/player/player_skill_system.h"
#include "game/combat/skills/skill_scriptable.h"
#include "game/foundation/data/upgrade_data.h"
#include "game/foundation/text/localization.h"
#include "game/foundation/text/number_format.h"
#include "game/interface/shops/ui_shop_manager.h"
#include "game/services/upl_event_const_table.h"
#include "game/tutorial/tutorial_manager.h"

namespace game {

REGISTER_COMPONENT(UIShopContentMagician);

// Does nothing when the scene has no hero.
void RebuildPlayerSkills() {
    if (Player::Instance) Player::Instance->playerSkillSystem->SetSkillSet();
}

void UIShopContentMagician::Describe(Fields& fields) {
    UIShopContent::Describe(fields);
    BIND_FIELDS(fields, btn_select, btn_selected, btn_locked, txt_buy);
}

void UIShopContentMagician::CreationStep() {
    UIShopContent::CreationStep();
    btn_select->OnClick.Subscribe(this, &UIShopContentMagician::SelectSkill);
}

void UIShopContentMagician::SetData(SkillScriptable& skill) {
    skillScriptable = &skill;
    type = skill.skillId;
    GetObject().SetName(skill.skillId);
    icon->sprite = skill.image;
}

void UIShopContentMagician::SetTexts() {
    contentNameText->text = Localize(skillScriptable->skillNameLocalizationKey);
}

void UIShopContentMagician::SelectSkill() {
    UIShopManager::PlayOpenSound();
    // True marks a choice made by tapping; the automatic one in AfterUpgrade passes false.
    // Listeners run before the rebuild, so that a selection they change is already in place for
    // it.
    OnSkillSelect.Raise(*this, true);
    RebuildPlayerSkills();
    UplEventConstTable::UplEvent(
        UplEventConstTable::magic_install.Format(skillScriptable->skillId, skillScriptable->skillType));
}

void UIShopContentMagician::SetButtons() {
    UIShopContent::SetButtons();
    isUpgrade = CheckUpdateAvailable();
    // Level 0 means not yet bought. Selected outranks locked, so exactly one of the three buttons
    // below is shown.
    const bool isSelected = skillScriptable->IsSelected(), isLocked = GetLevel() == 0;
    txt_buy->text = Localize(isLocked ? "ui_shop_unlock" : "shop_upgrade");
    btn_selected->GetObject().SetActive(isSelected);
    btn_locked->GetObject().SetActive(!isSelected && isLocked);
    btn_select->GetObject().SetActive(!isSelected && !isLocked);
}

int UIShopContentMagician::GetLevel() const {
    return skillScriptable->Level();
}

int UIShopContentMagician::GetMaxLevel() const {
    return UpgradeManager::instance->upgradeData->maxMagicUpgrade;
}

float UIShopContentMagician::GetUpgradeCost() const {
    return skillScriptable->GetSkillCost();
}

void UIShopContentMagician::UpgradeLevel() {
    // The level goes up first, so the particle update that follows works with the upgraded skill.
    skillScriptable->Upgrade();
    Player::Instance->playerItems->UpgradeSkillParticle();
}

void UIShopContentMagician::ReportPurchase() const {
    const SkillScriptable& skill = *skillScriptable;
    UplEventConstTable::UplEvent(UplEventConstTable::magic_upgrade.Format(skill.skillId, skill.skillType));
    // value_x is the gain as last written by DescribeGain, so the event carries the text and not a
    // fresh calculation.
    UplEventConstTable::UplEvent(UplEventConstTable::type_skilllv.Format(skill.skillType, GetLevel(), value_x));
}

void UIShopContentMagician::AfterUpgrade(Payment payment) {
    // The tutorial has the player put the skill that it made him buy into a slot himself.
    const bool isTaught =
        payment == Payment::Gold && TutorialManager::instance && TutorialManager::instance->isTutorialActive;
    // Level 1 after an upgrade means the skill has just been unlocked, and it is then offered to a
    // slot at once. Later levels leave the selection alone. During the tutorial this is held back
    // for gold purchases only.
    if (GetLevel() != 1 || isTaught) return;
    OnSkillSelect.Raise(*this, false);
    RebuildPlayerSkills();
}

// The skill's figure multiplied by the hero's damage; with no hero it comes to 0 at every level.
float UIShopContentMagician::Damage(int levelsAhead) const {
    const float playerDamage = Player::Instance ? Player::Instance->characterStats.damage : 0;
    return skillScriptable->GetSkillDamage(levelsAhead) * playerDamage;
}

std::string UIShopContentMagician::DescribeGain() {
    // The gain is shown as at least 1: going from 13.2 to 13.6 adds 0.4 but is announced as 1. A
    // missing hero also gives 1.
    value_x = KiloFormat(std::max(Damage(1) - Damage(0), 1.f));
    const std::string gain = Localize("shop_magic_power", value_x);
    // A chain skill's text also promises one more link, a constant that is not read from the
    // skill.
    return skillScriptable->isChainSkill ? gain + " +1 " + ToTitleCase(Localize("ui_shop_magic_chain_count")) : gain;
}

std::string UIShopContentMagician::DescribeValue(int levelsAhead) const {
    // A gain below one would read "13 → 13" beside its "+1", so such a pair is told to a tenth.
    const float now = Damage(0), next = Damage(1);
    // 13.2 and 13.6 share the whole number 13, so they are written with a decimal; 13.8 and 14.1
    // do not, and go through KiloFormat. The test looks at levels 0 and 1 whatever was asked for,
    // so both halves of the pair get the same format.
    const bool readsTheSame = next > now && std::floor(next) == std::floor(now);
    return readsTheSame ? fmt::format("{:.1f}", Damage(levelsAhead)) : KiloFormat(Damage(levelsAhead));
}

const ShopUpgradeColorInfo& UIShopContentMagician::TierColors() const {
    // The colours depend on the skill's type, so rows of different types may differ at the same
    // level.
    return UpgradeManager::instance->upgradeData->MagicianColors(skillScriptable->skillType);
}

}  // namespace game
