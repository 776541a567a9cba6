// The HUD of a level: its counters, the boss's name, and the flights of everything that is earned to its counter.
// Reached as `UIManagerBase::Instance->uiGamePlay`.
#pragma once

#include "engine/ui/widgets.h"
#include "game/foundation/utilities/object_pooling.h"
#include "game/prelude.h"

namespace game {

class BarSoul;
class EnemyBase;
class UIFreeUnlockButton;
class UISoulBar;

// As the player reads it.
std::string BossName(const EnemyBase& boss);

class UIGamePlay : public Component {
public:
    void Describe(Fields& fields) override;
    void CreationStep() override;

    // Souls fly from a place in the world to the bag. Without a living player they are lost.
    void GhostToPlace(float value, Vec3 origin);
    // A soul flies from the bag to an object in the world. Without a living player nothing happens at all.
    void SoulMoveTo(Object& target, Callback onComplete);
    // A copy of the image flies from an object in the world to one on the screen, such as `coinPos`.
    void CurrencyToPlace(const Object& from, const Object& target, const Template<Image>& image, Callback onComplete);
    void AddSoulImageToPool(BarSoul* ghost);

    // Puts the boost buttons in view or out of it.
    void SetActiveReward(bool isActive);
    void SetBossName(bool isActive, const EnemyBase* boss);
    static void SettingsButtonTap();

    Handle<Text> txt_gold, txt_level, txt_key, txt_bossName;
    Handle<Object> panel_bossPanel;
    // The icons of the two counters.
    Handle<Object> gold, key;
    Handle<Object> coinPos, gemPos, keyPos;
    // The arena's HUD has none of these four.
    Handle<Object> rewardPanel;
    Handle<Object> luckywheelUI;
    Handle<UIFreeUnlockButton> freeUnlockButton;
    Handle<UISoulBar> soulBar;
    Template<BarSoul> barSoulPrefab;

private:
    BarSoul* TakeGhost();
    void ShowGold();
    void ShowKeys();

    Handle<Button> settingsButton_;
    // Holds whatever is in flight.
    Handle<Object> flights_;
    ObjectPooling<BarSoul> ghosts_;
    std::optional<Vec3> startPanelPos_;
    Tween goldPunch_;
};

}  // namespace game
