// How far the shops' upgrades go, and the colours of their tiers. Each scene's UpgradeManager holds the one asset.
#pragma once

#include "game/combat/skills/skill_scriptable.h"
#include "game/prelude.h"

namespace game {

struct ShopUpgradeColorInfo {
    void Describe(Fields& fields);
    // The colours repeat.
    Color TierColor(int tier) const;

    std::vector<Color> TierColors;
    SkillType skillType{};
};

struct UpgradeData {
    void Describe(Fields& fields);
    const ShopUpgradeColorInfo& MagicianColors(SkillType element) const;

    int maxEquipmentUpgrade = 0;
    int maxMagicUpgrade = 0;
    int maxSoulUpgrade = 0;
    ShopUpgradeColorInfo SoulUpgradeColors, BlacksmithUpgradeColors, PetUpgradeColors;
    std::vector<ShopUpgradeColorInfo> MagicianUpgradeColors;
};

class UpgradeManager : public Component {
public:
    static inline Handle<UpgradeManager> instance;

    void Describe(Fields& fields) override;
    void CreationStep() override;

    Asset<UpgradeData> upgradeData;
};

}  // namespace game
