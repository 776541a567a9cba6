// The map's arena panel. It stays locked for three levels after each visit; when it is open, the player rolls three
// skills and an arena, once for free and again for an ad, and sets off with them.
#pragma once

#include "engine/ui/widgets.h"
#include "game/prelude.h"

namespace game {

struct PVPLevelList;
class UISkillSpiner;

class UIMetaPVP : public Component {
public:
    void Describe(Fields& fields) override;
    void CreationStep() override;
    void FirstFrameStep() override;

    // The arena is shut for a few levels after each visit.
    static bool IsOpen();

    // A blank name gives way to the default one.
    void OnNameInputChanged();

    // The skills are final at once; the reels only show them.
    void BeginRolling();
    // Draws owned skills first; others only fill the places that are left.
    static void CalculateRewards();
    void Rolling();
    Sequence MapRolling();

    void UpdateUI() { SetButton(); }
    // Offers the free roll before there are skills, and the way into the arena after.
    void SetButton();

    Handle<Text> txt_lock;
    Handle<Object> btngroup_play, group_lock;
    Handle<Button> btn_rewardedSpin, btn_spin, btn_play, btn_openPVPPanel;
    Asset<PVPLevelList> pvpLevelList;
    Handle<Image> img_arena;
    Handle<InputField> input_playerName;
    std::vector<Handle<UISkillSpiner>> skillSpiners;

private:
    void ApplyLock();
    void RollForFree();
    void RollForAd();
    void EnterArena();

    Handle<Text> txt_arenaName_;
    // Lies over the arena's picture until the first roll.
    Handle<Object> arenaCover_;
};

class PVPMetaManager : public Component {
public:
    static inline Handle<PVPMetaManager> instance;

    void CreationStep() override;
};

}  // namespace game
