/*
 * Sets up the hero, places him in the level, and takes him out of it when he completes it or dies.
 * CreationStep claims the single instance and links his systems; FirstFrameStep then prepares the
 * items and skills, warps him to his spawn point and gives a boosted start its heal. Completion
 * runs as a sequence that hides him first and then reports and leaves, while the trip home hands
 * ArriveHome to the teleport to undo what was switched off before it. Helper and pet are placed
 * from his position, so they follow after each warp.
 */
#include "game/combat/characters/player/player.h"

#include "engine/navigation/nav_agent.h"
#include "game/combat/camera_controller.h"
#include "game/combat/characters/helper/helper_base.h"
#include "game/combat/characters/pet/pet.h"
#include "game/combat/characters/pet/pet_ai.h"
#include "game/combat/characters/pet/pet_manager.h"
#include "game/combat/characters/player/player_agent.h"
#include "game/combat/characters/player/player_health_system.h"
#include "game/combat/characters/player/player_interact.h"
#include "game/combat/characters/player/player_items.h"
#include "game/combat/characters/player/player_joystick.h"
#include "game/combat/characters/player/player_skill_system.h"
#include "game/combat/enemies/enemy_base.h"
#include "game/combat/enemies/enemy_holder.h"
#include "game/combat/skills/effect_range.h"
#include "game/foundation/audio/sound_holder.h"
#include "game/foundation/game_play_manager.h"
#include "game/foundation/saves/data_manager.h"
#include "game/foundation/utilities/singleton.h"
#include "game/interface/overlays/ui_characters.h"
#include "game/interface/ui_manager_base.h"
#include "game/meta/meta_data.h"
#include "game/services/event_manager.h"
#include "game/services/krv_ad_manager.h"
#include "game/services/krv_analysis.h"
#include "game/services/level_end_upl_event_data.h"
#include "game/services/sdk_wrapper.h"
#include "game/tutorial/tutorial_manager.h"
#include "game/world/bonus/bonus_level_observer.h"
#include "game/world/levels/mansion.h"
#include "game/world/pickups/soul_manager.h"
#include "game/world/rooms/mansion_room.h"

namespace game {
namespace {
constexpr Vec3 kPetSpawnOffset{-4, 5, -4};
constexpr float kVanishSeconds = 1;
}  // namespace

REGISTER_COMPONENT(Player);

void Player::Describe(Fields& fields) {
    CharacterBase::Describe(fields);
    BIND_FIELDS(fields, graphics, indicator, helperPos, minEnemyAppearSize, deathSound, boostParticle);
}

void Player::CreationStep() {
    // A failed claim returns before anything is linked or subscribed, so a duplicate never listens
    // for deaths or touches.
    if (!ClaimInstance(Instance, this, Duplicate::RemoveComponent)) return;
    isOnCam = true;
    CharacterBase::CreationStep();

    // PlayerAgent::Init already looks up the joystick and subscribes to its touch events; the next
    // line fills the same field with what the joystick's own Init returns.
    playerAgent = NeedComponent<PlayerAgent>().Init(this);
    playerJoystick = NeedComponent<PlayerJoystick>().Init(this);
    playerInventory = GetComponentInChildren<PlayerInventory>();
    playerInventory->player = this;
    playerInteract = NeedComponentInChildren<PlayerInteract>().Init(this);
    playerHealthSystem = healthSystemBase.As<PlayerHealthSystem>();
    OnDeathEvent.Subscribe(this, &Player::OnDeath);
    // Measured once, and kept squared, so it compares only with other squared distances: a spot 3
    // units away gives 9.
    helperFollowMagnitude = DistanceSquared(Position(), helperPos->Position());
}

void Player::FirstFrameStep() {
    if (boostParticle) boostParticle->SetActive(MetaData::IsBoostedStart);
    isHealthBarActive = true;
    effectRange->AddEnemyType<EnemyBase>();
    playerItems = NeedComponent<PlayerItems>().Init(this);
    playerSkillSystem = GetComponent<PlayerSkillSystem>();
    playerSkillSystem->Init(this);
    if (PetManager::instance) PetManager::instance->InstantiateSelectedPet();
    SetSpawnPoint();

    // The flag lives outside the player, so one made later in the same boosted start, as after a
    // revive, gets no second heal.
    if (MetaData::IsBoostedStart && !MetaData::IsBoostedStartHealthTaken) {
        playerHealthSystem->Heal(100);
        MetaData::IsBoostedStartHealthTaken = true;
    }
}

void Player::FrameStep() {
    if (!EnemyHolderBase::instance) return;
    const Vec3 position = Position();
    for (const Handle<EnemyBase>& enemy : EnemyHolderBase::instance->Enemies) {
        // Both sides are squared, so the default of 4000 stands for a radius of about 63 units.
        // The call is made every frame with true or false, which hides an enemy again once he
        // walks away; empty handles are skipped.
        if (enemy) enemy->ActivateEnemy(DistanceSquared(position, enemy->Position()) < minEnemyAppearSize);
    }
}

void Player::LateStep() {
    if (posUI && isHealthBarActive && UICharacters::instance)
        UICharacters::instance->SetHealth(this, HealthBarType::green);
}

// Coming back from a bonus level puts him at the cave. Otherwise he goes to the level's start,
// unless IsDeath is set or there is no GamePlayManager, and then he stays where he was created.
void Player::SetSpawnPoint() {
    if (BonusLevelObserver::IsBackBonusLevel) {
        playerAgent->agent->Warp(BonusLevelObserver::CaveEnterPosition());
    } else if (!SoulManager::IsDeath && GamePlayManager::Instance) {
        const Vec3 start = GamePlayManager::Instance->GetStartPos();
        // A start of exactly zero counts as not given and leaves him in place.
        if (start != Vec3::Zero()) playerAgent->agent->Warp(start);
        SoulManager::IsDeathSoulActive = false;
    }
    // Helper and pet come last because their places are worked out from where the warp has put
    // him.
    BringHelperAlong();
    if (pet) pet->petAI->SetPosition(Position() + kPetSpawnOffset);
}

// Called through OnDeathEvent, which CreationStep subscribes to. The place and room are stored
// before the level end is handled, while he still stands where he fell.
void Player::OnDeath(const DeathData&) {
    if (deathSound) deathSound->PlaySound();
    // Health is saved, and the next player is to start with all of it.
    playerHealthSystem->SetHealth(characterStats.health);
    SoulManager::SetLastDeathPosition(Position());
    // Outside a room the stored name is the word null as text, not an empty string, and whoever
    // compares it must expect that.
    SoulManager::DeathRoomName = currentMansionRoom ? currentMansionRoom->roomName : "null";

    const int currentLevel = DataManager::CurrentLevel();
    EventManager::SendProgressionEvent(std::to_string(currentLevel), EventManager::GameStatus::fail);
    KRVAnalysis::LogLevelFail(currentLevel);
    GamePlayManager::Instance->OnLevelEndWithRewardHandler();
}

void Player::NextLevelTeleport() {
    // The exchange sets the flag and returns its old value: the first call sees false and starts
    // the sequence, a second sees true and does nothing. The flag is never set back.
    if (!std::exchange(isLeaving_, true)) Start(CompleteLevel());
}

Sequence Player::CompleteLevel() {
    // Hiding him comes before the wait, so that he can neither be hurt nor steered during that
    // second.
    Vanish();
    co_await Seconds(kVanishSeconds);

    EventManager::SendProgressionEvent(std::to_string(DataManager::CurrentLevel()), EventManager::GameStatus::complete);
    LevelEndUplEventData::ReportLevelEnd(true, Mansion::instance->levelduration, Mansion::instance->GetLevelprogress());
    MetaData::IsLevelDone = true;

    // One callback serves both ways out. With an ad it is handed over for the ad to run, so the
    // menu must not be loaded here as well; without one it runs at once.
    const Callback leave(GamePlayManager::Instance.Get(), [] { GamePlayManager::Instance->LoadMainMenu(true); });
    const bool showsAd = KRVAdManager::isPopInterAD(InterAdType::level);
    LogInfo("是否弹出： {}", showsAd ? "True" : "False");
    if (showsAd) {
        SDKWrapper::ShowInterstitial(leave);
    } else {
        leave();
    }
}

// Unlike the switches in HomeBackTeleport, these have no counterpart that turns them back on, so
// this suits only a player who is about to leave the level.
void Player::Vanish() {
    healthSystemBase->isImmune = true;
    playerJoystick->SetActive(false);
    CameraController::Instance->followSpeed = 0;
    CameraController::Instance->SetEnabled(false);
    playerAgent->agent->SetEnabled(false);
    if (UICharacters::instance) UICharacters::instance->GetObject().SetActive(false);
    for (const Handle<Object>& graphic : graphics) graphic->SetActive(false);
    if (pet) pet->GetObject().SetActive(false);
}

void Player::HomeBackTeleport() {
    healthSystemBase->isImmune = true;
    playerJoystick->SetActive(false);
    TutorialManager::SetGemTutorialAllDone(true);
    // ArriveHome is the callback that gives back the joystick and ends the immunity. Until it runs
    // he can neither walk nor be hurt, so the two must stay paired.
    UIManagerBase::Instance->BeginTeleport({this, &Player::ArriveHome}, {});
}

void Player::ArriveHome() {
    playerAgent->agent->Warp(GamePlayManager::Instance->GetStartPos());
    BringHelperAlong();
    // At home the pet lands on his own position, without the offset used at a spawn.
    if (pet) pet->petAI->SetPosition(Position());
    playerJoystick->SetActive(true);
    healthSystemBase->isImmune = false;
}

void Player::BringHelperAlong() {
    if (helperBase) helperBase->NeedComponent<NavAgent>().Warp(helperPos->Position());
}

}  // namespace game
