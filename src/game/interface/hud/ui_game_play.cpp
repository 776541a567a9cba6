#include "game/interface/hud/ui_game_play.h"

#include "engine/render/camera.h"
#include "game/combat/characters/player/player.h"
#include "game/combat/enemies/boss/ui_boss_review.h"
#include "game/combat/enemies/enemy_base.h"
#include "game/combat/enemies/enemy_data.h"
#include "game/combat/enemies/enemy_names.h"
#include "game/foundation/audio/sound_holder.h"
#include "game/foundation/data/remote_data.h"
#include "game/foundation/saves/data_manager.h"
#include "game/foundation/text/number_format.h"
#include "game/interface/hud/bar_soul.h"
#include "game/interface/hud/ui_currency_manager.h"
#include "game/interface/hud/ui_free_unlock_button.h"
#include "game/interface/hud/ui_soul_bar.h"
#include "game/interface/rewards/reward_button.h"
#include "game/interface/ui_game_start.h"
#include "game/interface/ui_manager.h"

namespace game {
namespace {

constexpr int kGhostsPerBatch = 50;
constexpr float kCurrencyFlightSeconds = 0.3f;

bool IsPlayerAlive() {
    return Player::Instance && Player::Instance->IsAlive();
}

Tween Punch(Object& icon) {
    return tween::PunchScale(icon, Vec3::One() * 0.1f, 0.2f).SetUnscaled();
}

}  // namespace

void UIGamePlay::Describe(Fields& fields) {
    BIND_FIELDS(fields, txt_gold, txt_level, txt_key, txt_bossName, panel_bossPanel, gold, key, gemPos, keyPos,
                rewardPanel, luckywheelUI, freeUnlockButton, barSoulPrefab, settingsButton_, flights_);
}

void UIGamePlay::CreationStep() {
    soulBar = FindInScene<UISoulBar>(true);
    coinPos = &txt_gold->GetObject();
    if (panel_bossPanel) panel_bossPanel->SetActive(false);
    settingsButton_->OnClick.Subscribe(this, SettingsButtonTap);
    if (barSoulPrefab) ghosts_ = {barSoulPrefab, flights_, kGhostsPerBatch};

    if (txt_level) txt_level->text = LevelTitle();
    ShowGold();
    DataManager::OnCurrencyUpdate.Subscribe(this, [this] {
        if (IsSceneEnding()) return;
        if (!goldPunch_.IsActive()) goldPunch_ = Punch(*gold);
        ShowGold();
    });
    if (!txt_key) return;
    ShowKeys();
    DataManager::OnKeyUpdate.Subscribe(this, [this] {
        tween::Complete(*key);
        Punch(*key);
        ShowKeys();
    });
}

void UIGamePlay::ShowGold() {
    txt_gold->text = KiloFormat(DataManager::Currency());
}

void UIGamePlay::ShowKeys() {
    txt_key->text = fmt::format("{}/3", DataManager::Key());
}

BarSoul* UIGamePlay::TakeGhost() {
    return IsPlayerAlive() && soulBar ? ghosts_.GetObjectFromPool() : nullptr;
}

void UIGamePlay::GhostToPlace(float value, Vec3 origin) {
    BarSoul* ghost = TakeGhost();
    if (!ghost) return;
    ghost->GhostToPlace(Camera::Main()->WorldToScreenPoint(origin).XY(), ScreenPosition(soulBar->GetObject()), false,
                        false, {this, [value] {
                                    UICurrencyManager::instance->SoulValuePool += value;
                                    PlayOnce("soul_collect");
                                }});
}

void UIGamePlay::SoulMoveTo(Object& target, Callback onComplete) {
    if (BarSoul* ghost = TakeGhost())
        ghost->GhostToPlace(soulBar->GetObject(), target, false, true, std::move(onComplete));
}

void UIGamePlay::AddSoulImageToPool(BarSoul* ghost) {
    ghosts_.AddObjectToPool(ghost);
}

void UIGamePlay::CurrencyToPlace(const Object& from, const Object& target, const Template<Image>& image,
                                 Callback onComplete) {
    Object& copy = image.Instantiate(flights_)->GetObject();
    SetScreenPosition(copy, ScreenPosition(from));
    tween::MoveOnScreen(copy, ScreenPosition(target), kCurrencyFlightSeconds)
        .SetUnscaled()
        .OnComplete(&copy, [&copy, onComplete] {
            Destroy(copy);
            onComplete();
        });
}

void UIGamePlay::SetActiveReward(bool isActive) {
    if (!rewardPanel) return;
    for (RewardButton* button : rewardPanel->GetComponentsInChildren<RewardButton>(true)) button->DoKillAll();
    if (!startPanelPos_) startPanelPos_ = rewardPanel->LocalPosition();
    rewardPanel->SetLocalPosition(*startPanelPos_ * Vec3{isActive ? 1.f : -1.f, 1, 1});
}

void UIGamePlay::SetBossName(bool isActive, const EnemyBase* boss) {
    if (RemoteData::IS_SHORTER_LEVEL_ACTIVE && isActive) return;
    panel_bossPanel->SetActive(isActive);
    if (!boss) return;
    txt_bossName->text = BossName(*boss);
    const UIManager* screens = UIManagerBase::Instance.As<UIManager>();
    if (screens && screens->BossReviewUI) screens->BossReviewUI->SetBossName(boss);
}

void UIGamePlay::SettingsButtonTap() {
    UIManagerBase::Instance->OpenSettingsUI();
}

std::string BossName(const EnemyBase& boss) {
    return EnemyName(boss.enemyData->enemyType, true);
}

REGISTER_COMPONENT(UIGamePlay);

}  // namespace game
