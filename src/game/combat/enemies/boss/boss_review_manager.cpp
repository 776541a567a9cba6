/*
 * Runs a boss intro from the camera's departure to its return. BeginReview freezes the player,
 * swaps the interface, takes the boss out of action and sends the camera off; on arrival the
 * boss's BossReviewSystem starts its clip. That system later calls EndReview, which brings the
 * camera back, and Finish then undoes each of those changes. The seen flag is saved in Finish, so
 * an intro broken off halfway plays again.
 */
#include "game/combat/enemies/boss/boss_review_manager.h"

#include "engine/navigation/nav_agent.h"
#include "game/combat/camera_controller.h"
#include "game/combat/characters/health_system_base.h"
#include "game/combat/characters/helper/helper_base.h"
#include "game/combat/characters/movement_system_base.h"
#include "game/combat/characters/pet/pet.h"
#include "game/combat/characters/player/player.h"
#include "game/combat/enemies/boss/boss.h"
#include "game/combat/enemies/boss/boss_review_system.h"
#include "game/combat/enemies/boss/ui_boss_review.h"
#include "game/combat/enemies/enemy_holder.h"
#include "game/foundation/audio/sound_holder.h"
#include "game/foundation/saves/data_manager.h"
#include "game/foundation/saves/saved.h"
#include "game/foundation/utilities/singleton.h"
#include "game/interface/hud/ui_currency_manager.h"
#include "game/interface/hud/ui_game_play.h"
#include "game/interface/ui_manager.h"
#include "game/world/staging.h"

namespace game {
namespace {

constexpr float kReturnSeconds = 0.2f;
// Turns a boss in one frame.
constexpr float kInstantTurn = 1000;

SavedFlag ReviewFlag() {
    // The level is part of the key, so each level remembers its own intro: level 4 uses
    // IsReviewBefore4.
    return SavedFlag(Concat("IsReviewBefore", DataManager::CurrentLevel()));
}

void SetPlayerWatching(bool isWatching) {
    Player* player = Player::Instance;
    // Finish comes after a camera move, and the player may be gone by then.
    if (!player) return;
    SetPlayerHeld(isWatching);
    if (player->helperBase) player->helperBase->isActive = !isWatching;
    if (player->pet) player->pet->isActive = !isWatching;
}

void SetIntroPageShown(bool isShown) {
    UIManagerBase* screens = UIManagerBase::Instance;
    if (!screens) return;
    screens->uiGamePlay->GetObject().SetActive(!isShown);
    screens->currencyManagerUI->GetObject().SetActive(!isShown);
    // The intro page belongs to UIManager, so with another kind of screen manager just the two
    // common parts are switched.
    if (auto* level = dynamic_cast<UIManager*>(screens)) level->BossReviewUI->GetObject().SetActive(isShown);
}

void SetBossOnShow(Boss& boss, bool isOnShow) {
    boss.SetHealthActive(!isOnShow);
    // With its agent off, EnemyAI::CanAct fails, so the boss's AI neither moves it nor attacks
    // during the show.
    boss.NeedComponent<NavAgent>().SetEnabled(!isOnShow);
}

}  // namespace

REGISTER_COMPONENT(BossReviewManager);

void BossReviewManager::CreationStep() {
    ClaimInstance(instance, this);
}

bool BossReviewManager::IsReviewBefore() {
    return ReviewFlag().Get();
}

void BossReviewManager::SetIsReviewBefore(bool isSeen) {
    ReviewFlag().Set(isSeen);
}

void BossReviewManager::BeginReview() {
    if (isRunning_ || IsReviewBefore()) return;
    const Handle<Boss> boss = EnemyHolderBase::instance->GetBoss();
    if (!boss || !boss->IsAlive() || !Player::Instance) return;

    isRunning_ = true;
    SetPlayerWatching(true);
    SetIntroPageShown(true);
    SetBossOnShow(*boss, true);
    const Object& viewpoint = *boss->bossReviewSystem->bossReviewObjects->CameraPosition;
    // The boss has to face the viewpoint before the camera gets there, hence a turn speed that
    // takes a single frame.
    boss->NeedComponent<MovementSystemBase>().FaceTarget(viewpoint.Position(), kInstantTurn);
    CameraController::Instance->MoveTo(viewpoint, {boss->bossReviewSystem.Get(), &BossReviewSystem::BeginReview});
    PlayOnce("boss_appear");
    OnReviewStart.Raise();
}

void BossReviewManager::EndReview(Boss* boss) {
    if (!CameraController::Instance) return;
    // The boss is held by a handle because it may be destroyed while the camera travels; Finish
    // then gets null and skips it.
    CameraController::Instance->MoveToPlayer(kReturnSeconds, {this, [this, boss = Handle(boss)] { Finish(boss); }});
}

void BossReviewManager::Finish(Boss* boss) {
    isRunning_ = false;
    // Saved before immunity is lifted below, so a boss that has its first frame later does not
    // become immune again.
    SetIsReviewBefore(true);
    SetPlayerWatching(false);
    SetIntroPageShown(false);
    if (boss) SetBossOnShow(*boss, false);
    // Every boss that was made before the intro waits for it, and there is only one.
    for (const Handle<EnemyBase>& enemy : EnemyHolderBase::instance->Enemies) {
        if (enemy && enemy->IsBoss()) enemy->healthSystemBase->isImmune = false;
    }
}

}  // namespace game
