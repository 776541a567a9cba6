/*
 * Places a bar at its character's `posUI` and fills it, once for each `UpdateHealth`. The shared
 * work is in `Show`; the helper's and the enemy's bars then shift themselves off whatever they
 * would cover. That shift has to come second, because `Show` draws the bar back towards the
 * character every time.
 */
#include "game/interface/overlays/ui_health.h"

#include "game/combat/characters/player/player.h"
#include "game/combat/characters/player/player_health_system.h"
#include "game/combat/enemies/enemy_base.h"
#include "game/interface/hud/ui_game_play.h"
#include "game/interface/hud/ui_soul_bar.h"
#include "game/interface/overlays/ui_characters.h"
#include "game/interface/rewards/rewarded_manager.h"
#include "game/interface/ui_manager_base.h"

namespace game {
namespace {

// A share of the remaining gap for each update, not for a second: from 10 units away, a bar is 2
// away after one update and 0.4 after two.
constexpr float kLooseFollow = 0.8f;
// Whole bars a second.
constexpr float kLossDrainSpeed = 0.6f;

// The box of an object together with its children's, such as the hero's shield above his bar.
Box BoxOfAll(const Object& object) {
    // Goes one level deep: children of children are not measured.
    Box all = ScreenBox(object);
    for (int i = 0; i < object.ChildCount(); ++i) all = all.Union(ScreenBox(object.Child(i)));
    return all;
}

}  // namespace

void UIHealth::Describe(Fields& fields) {
    BIND_FIELDS(fields, healthBar, lossBar_);
}

void UIHealth::SetHealth(CharacterBase& owner) {
    character = &owner;
    // Jumps straight to the character, since `Show` covers only part of the way and a new bar
    // would be seen sliding in.
    SetScreenPosition(GetObject(), ScreenPosition(*owner.posUI));
    // Starting from 0 lets `Show` raise it to the health at once, so a new bar has no loss to
    // drain.
    lossBar_->fillAmount = 0;
    UpdateHealth();
}

void UIHealth::UpdateHealth() {
    Show(character->healthSystemBase->Health(), kLooseFollow);
}

void UIHealth::Show(float health, float followShare) {
    Object& bar = GetObject();
    bar.SetLocalPosition(
        Lerp(bar.LocalPosition(), LocalPositionAt(bar, ScreenPosition(*character->posUI)), followShare));
    // A thief's health is infinite until it has stolen.
    healthBar->fillAmount = std::isinf(health) ? 1 : InverseLerp(0, character->characterStats.health, health);
    // Never below the health: a hit from 1 to 0.5 leaves a trail that drains in about 0.83
    // seconds, while healing lifts both together.
    lossBar_->fillAmount = std::max(healthBar->fillAmount, lossBar_->fillAmount - kLossDrainSpeed * Time::Delta());
}

void UIHealthHelper::UpdateHealth() {
    UIHealth::UpdateHealth();
    KeepClearOfTheHero();
}

void UIHealthHelper::KeepClearOfTheHero() {
    const UICharacters* layer = UICharacters::instance.Get();
    const UIHealth* heros = layer && Player::Instance ? layer->BarOf(Player::Instance.Get()) : nullptr;
    if (!heros) return;
    // Moves up by just the overlap in height: if his box ends at 540 and this one begins at 500,
    // it rises by 40.
    const Box mine = ScreenBox(GetObject()), his = BoxOfAll(heros->GetObject());
    // Screen pixels run upwards.
    if (mine.Overlaps(his))
        SetScreenPosition(GetObject(), ScreenPosition(GetObject()) + Vec2{0, his.max.y - mine.min.y});
}

void UIHealthPlayer::Describe(Fields& fields) {
    UIHealth::Describe(fields);
    BIND_FIELDS(fields, extraHealthBar);
}

void UIHealthPlayer::UpdateHealth() {
    // The whole way at once, so the player's bar does not lag behind him as the others do.
    Show(character->healthSystemBase->GetHealth(), 1);
    const auto* health = character->healthSystemBase.As<PlayerHealthSystem>();
    if (!RewardedManager::instance || !health) return;
    extraHealthBar->fillAmount = InverseLerp(0, RewardedManager::vendorExtraHealth, health->extraHealth);
}

void UIEnemyHealth::Describe(Fields& fields) {
    UIHealth::Describe(fields);
    BIND_FIELDS(fields, txt_name);
}

void UIEnemyHealth::SetHealth(CharacterBase& owner) {
    UIHealth::SetHealth(owner);
    // The cast relies on every character that is a boss being an `EnemyBase`.
    if (txt_name && owner.IsBoss()) txt_name->text = BossName(static_cast<EnemyBase&>(owner));
}

void UIEnemyHealth::UpdateHealth() {
    UIHealth::UpdateHealth();
    KeepBelowTheHud();
}

void UIEnemyHealth::KeepBelowTheHud() {
    const UIManagerBase* screens = UIManagerBase::Instance;
    const UIGamePlay* hud = screens ? screens->uiGamePlay.Get() : nullptr;
    if (!character->IsBoss() || !hud || !hud->GetObject().IsShown()) return;
    // Screen pixels run upwards.
    if (ScreenPosition(character->GetObject()).y > Screen::Height()) return;
    // The lowest edge found so far. It starts at the top of the screen, which remains the limit
    // where the HUD has no soul bar and shows no banner.
    float bottom = Screen::Height();
    if (hud->soulBar) bottom = BoxOfAll(hud->soulBar->GetObject()).min.y;
    if (hud->panel_bossPanel && hud->panel_bossPanel->IsShown())
        bottom = std::min(bottom, ScreenBox(*hud->panel_bossPanel).min.y);
    // A bar whose top is at 1850 under an edge at 1800 moves down by 50; one already below the
    // edge stays put.
    const float overlap = ScreenBox(GetObject()).max.y - bottom;
    if (overlap > 0) SetScreenPosition(GetObject(), ScreenPosition(GetObject()) - Vec2{0, overlap});
}

REGISTER_COMPONENT(UIHealthHelper);
REGISTER_COMPONENT(UIHealthPlayer);
REGISTER_COMPONENT(UIEnemyHealth);

}  // namespace game
