/*
 * Sorts contacts by tag: the player goes on to PlayerEntered and PlayerLeft, while a helper just
 * has its room pointers updated. Entering a safe zone adjusts the camera, the town and the
 * mountains, and leaving reverses the camera and mountains. A boss room shows the boss's name and
 * starts its review on entry. The area has its own isSafeZone, separate from the room's field of
 * that name.
 */
#include "game/world/rooms/mansion_trigger_area.h"

#include "engine/physics/collider.h"
#include "game/combat/camera_controller.h"
#include "game/combat/characters/health_system_base.h"
#include "game/combat/characters/helper/helper_base.h"
#include "game/combat/characters/player/player.h"
#include "game/combat/characters/tags.h"
#include "game/combat/enemies/boss/boss_review_manager.h"
#include "game/combat/enemies/enemy_base.h"
#include "game/combat/enemies/enemy_data.h"
#include "game/combat/enemies/enemy_holder.h"
#include "game/foundation/game_play_manager.h"
#include "game/interface/hud/ui_game_play.h"
#include "game/interface/ui_manager_base.h"
#include "game/tutorial/tutorial_manager.h"
#include "game/world/bonus/bonus_level_observer.h"
#include "game/world/levels/mansion.h"
#include "game/world/rooms/mansion_room.h"
#include "game/world/town/healer.h"
#include "game/world/town/town.h"

namespace game {

REGISTER_COMPONENT(MansionTriggerArea);

namespace {

void ZoomCamera(bool isZoomIn) {
    constexpr float kGlideSeconds = 0.2f;
    CameraController::Instance->isZoomIn = isZoomIn;
    CameraController::Instance->MoveToPlayer(kGlideSeconds);
}

HelperBase* HelperOf(const Collider& collider) {
    return collider.HasTag(Tag::Helper) ? collider.GetComponent<HelperBase>() : nullptr;
}

}  // namespace

void MansionTriggerArea::Describe(Fields& fields) {
    BIND_FIELDS(fields, isSafeZone);
}

void MansionTriggerArea::CreationStep() {
    mansionRoom = GetComponentInParents<MansionRoom>();
    // The room holds a single area, so with several the last one created is kept.
    mansionRoom->mansionTriggerArea = this;
}

bool MansionTriggerArea::CheckGeneralRoom() const {
    // Reads the room's isSafeZone, not this component's own.
    return mansionRoom->areaData && !mansionRoom->isSafeZone;
}

void MansionTriggerArea::ContactBegan(Collider& other) {
    if (!Player::Instance) return;
    if (other.HasTag(Tag::Player)) return PlayerEntered(*Player::Instance);
    // A room without areaData is not recorded, so the helper keeps the room it had.
    if (HelperBase* helper = HelperOf(other); helper && mansionRoom->areaData) helper->currentMansionRoom = mansionRoom;
}

void MansionTriggerArea::ContactEnded(Collider& other) {
    if (other.HasTag(Tag::Player) && Player::Instance) return PlayerLeft(*Player::Instance);
    // Volumes can overlap: if the helper enters room B before leaving A, the exit from A must not
    // wipe out B. PlayerLeft makes the same test.
    if (HelperBase* helper = HelperOf(other); helper && helper->currentMansionRoom == mansionRoom) {
        helper->currentMansionRoom = nullptr;
        helper->currentMansionRoomObject = nullptr;
    }
}

void MansionTriggerArea::PlayerEntered(Player& player) {
    if (mansionRoom->areaData || mansionRoom->isSafeZone) player.currentMansionRoom = mansionRoom;
    if (isSafeZone) {
        if (GamePlayManager::Instance->currentState == GameState::Start) {
            EnterSafeZone();
        } else {
            // The player may already stand here before the game reaches its Start state, so the
            // entry work waits for that event.
            GamePlayManager::Instance->OnGameStart.Subscribe(this, &MansionTriggerArea::EnterSafeZone);
        }
    }
    if (mansionRoom->IsBossRoom()) IntroduceBoss();
}

void MansionTriggerArea::PlayerLeft(Player& player) {
    if (player.currentMansionRoom == mansionRoom) player.currentMansionRoom = nullptr;
    if (isSafeZone) {
        LeaveSafeZone();
    } else if (mansionRoom->IsBossRoom()) {
        UIManagerBase::Instance->uiGamePlay->SetBossName(false, nullptr);
    }
}

void MansionTriggerArea::EnterSafeZone() {
    ZoomCamera(false);
    Town::instance->CheckUpdateAvailable(false);
    // The player is looked up again and tested, as this can run from the start event, long after
    // the contact.
    if (const Player* player = Player::Instance; player && Healer::instance) {
        // The warning is on at 80 of 100 health and off at 100.
        Healer::instance->SetWarning(player->healthSystemBase->Health() < player->characterStats.health);
    }
    // The camera, the update check and the healer's warning apply regardless. The tutorial and the
    // mountains need a started game.
    if (!GamePlayManager::Instance->isGameStart) return;
    // Coming back from a bonus level does not trigger the shop tutorial.
    if (TutorialManager::instance && !BonusLevelObserver::IsBackBonusLevel) {
        TutorialManager::instance->UnlockShopTutorial();
    }
    mansionRoom->mansion->SetSafeZoneMountains(true);
}

void MansionTriggerArea::LeaveSafeZone() {
    ZoomCamera(true);
    mansionRoom->mansion->SetSafeZoneMountains(false);
}

void MansionTriggerArea::IntroduceBoss() {
    for (const EnemyPrefabHandler& handler : EnemyHolderBase::instance->EnemyPrefabHandlers) {
        // The first boss in the holder's list is introduced and ends the loop. With no boss in the
        // list nothing happens.
        if (!handler.enemyData->isBoss) continue;
        UIManagerBase::Instance->uiGamePlay->SetBossName(true, handler.enemyPrefab.Peek());
        return BossReviewManager::instance->BeginReview();
    }
}

}  // namespace game
