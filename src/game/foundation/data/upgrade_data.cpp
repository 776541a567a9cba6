/*
 * Binds the upgrade limits and tier colours and picks colours for the shops. Missing colours are
 * reported, yet the lookups still return something usable. UpgradeManager claims the shared
 * instance through which other code reaches the asset.
 */
#include "game/foundation/data/upgrade_data.h"

#include "game/foundation/utilities/singleton.h"

namespace game {

REGISTER_COMPONENT(UpgradeManager);

void ShopUpgradeColorInfo::Describe(Fields& fields) {
    BIND_FIELDS(fields, TierColors, skillType);
    if (TierColors.empty()) fields.Fail("needs at least one colour");
}

Color ShopUpgradeColorInfo::TierColor(int tier) const {
    // The remainder makes the colours repeat: with three of them, tier 4 gets the second. White
    // stands in for an empty list.
    return TierColors.empty() ? Color::White() : TierColors[size_t(tier) % TierColors.size()];
}

void UpgradeData::Describe(Fields& fields) {
    BIND_FIELDS(fields, maxEquipmentUpgrade, maxMagicUpgrade, maxSoulUpgrade, SoulUpgradeColors,
                BlacksmithUpgradeColors, PetUpgradeColors, MagicianUpgradeColors);
}

const ShopUpgradeColorInfo& UpgradeData::MagicianColors(SkillType element) const {
    const auto found = std::ranges::find(MagicianUpgradeColors, element, &ShopUpgradeColorInfo::skillType);
    if (found != MagicianUpgradeColors.end()) return *found;
    LogError("The magic shop has no colours for {}", EnumName(element));
    // The result is a reference to a member, so it must not outlive this UpgradeData.
    return BlacksmithUpgradeColors;
}

void UpgradeManager::Describe(Fields& fields) {
    BIND_FIELDS(fields, upgradeData);
}

void UpgradeManager::CreationStep() {
    ClaimInstance(instance, this, Duplicate::RemoveComponent);
}

}  // namespace game
