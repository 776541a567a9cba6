// The two pieces of the arena's HUD that a level lacks.
#pragma once

#include "engine/ui/widgets.h"
#include "game/prelude.h"

namespace game {

struct SkillScriptable;

// The names and flags of both fighters.
class UIPVPNameArea : public Component {
public:
    static inline Handle<UIPVPNameArea> instance;

    void Describe(Fields& fields) override;
    void CreationStep() override;
    void Init() const;

    Handle<Image> img_enemyFlag, img_playerFlag;
    Handle<Text> txt_playerName, txt_enemyName;
};

class UIPVPSkillItem : public Component {
public:
    void Describe(Fields& fields) override;

    Handle<Image> img_content;
};

// The strip of the skills that the player fights with.
class PVPSkillDisplayer : public Component {
public:
    static inline Handle<PVPSkillDisplayer> instance;

    void Describe(Fields& fields) override;
    void CreationStep() override;

    void SetVendorRewards(const std::vector<Asset<SkillScriptable>>& skills = {});
    void ClearVendorRewards();

    Template<UIPVPSkillItem> imagePrefab;
    std::vector<Handle<UIPVPSkillItem>> imgRewards;
};

}  // namespace game
