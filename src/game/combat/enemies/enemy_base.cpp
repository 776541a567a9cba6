/*
 * Prepares an enemy, keeps it hidden until it is wanted, and shows or hides it through
 * ActivateEnemy. FirstFrameStep sets its health and damage for the level, shrinks it to nothing
 * and switches it off; ActivateEnemy does nothing before that. Showing and hiding also keep the
 * holder's counts of active enemies right.
 */
#include "game/combat/enemies/enemy_base.h"

#include "engine/particles/particle_system.h"
#include "engine/render/camera.h"
#include "engine/render/model.h"
#include "game/combat/characters/attack_system_base.h"
#include "game/combat/characters/health_system_base.h"
#include "game/combat/characters/movement_system_base.h"
#include "game/combat/enemies/enemy_holder.h"
#include "game/foundation/audio/sound_holder.h"
#include "game/foundation/game_play_manager.h"
#include "game/foundation/saves/data_manager.h"
#include "game/interface/hud/ui_game_play.h"
#include "game/interface/overlays/ui_characters.h"
#include "game/interface/rewards/rewarded_manager.h"
#include "game/interface/ui_manager_base.h"
#include "game/world/levels/mansion.h"

namespace game {
namespace {

constexpr float kScaleSeconds = 0.15f;
// The share of the picture, on each side, that does not count as on camera.
constexpr float kScreenMargin = 0.2f;

bool IsWellInView(const Camera& camera, Vec3 position) {
    const Vec3 point = camera.WorldToViewportPoint(position);
    // Keeps points between 0.2 and 0.8 on both axes. The depth test is needed because a point
    // behind the camera can still project into that square.
    return point.z > 0 && std::min(point.x, point.y) >= kScreenMargin &&
           std::max(point.x, point.y) <= 1 - kScreenMargin;
}

}  // namespace

void EnemyBase::Describe(Fields& fields) {
    CharacterBase::Describe(fields);
    BIND_FIELDS(fields, SpawnParticle, isBig, damageBase, healthBase, soulBase);
}

void EnemyBase::CreationStep() {
    BindSystems();
    // The land's colour, on whatever parts of the creature are made to take one.
    if (const Mansion* mansion = Mansion::instance) {
        for (const Handle<Model>& model : GetComponentsInChildren<Model>(true))
            model->tint = mansion->levelMaterial.creatures;
    }
}

void EnemyBase::FirstFrameStep() {
    movementSystemBase = NeedComponent<MovementSystemBase>().Init(this);
    // Death is virtual, so the subscription reaches the override of the derived kind.
    OnDeathEvent.Subscribe(this, &EnemyBase::Death);
    CalculateLevel();
    Conceal();
    // Set after Conceal, so startScale_ holds a value by the time ActivateEnemy reads it.
    hasStarted_ = true;
    isActive = false;
    GetObject().SetActive(false);
}

void EnemyBase::FrameStep() {
    // While the enemy is inactive, or there is no main camera, isOnCam keeps its last value.
    if (isActive && Camera::Main()) isOnCam = IsWellInView(*Camera::Main(), Position());
}

void EnemyBase::DestroyStep() {
    // An enemy destroyed while active would otherwise stay in the count.
    SetCounted(false);
}

void EnemyBase::Conceal() {
    // Recorded once: a second call would find the scale already 0 and the enemy could never grow
    // back.
    if (!startScale_) startScale_ = GetObject().LocalScale();
    GetObject().SetLocalScale(0);
}

void EnemyBase::CalculateLevel() {
    // Past the cap enemies stop growing: at level 120 with a maxLevel of 100, they fight as level
    // 100.
    level = std::min(DataManager::CurrentLevel(), Balance().maxLevel);
    SetFullHealth(Balance().GetHealthEnemy(level, healthBase));
    characterStats.damage = Balance().GetDamageEnemy(level, damageBase);
}

void EnemyBase::SetFullHealth(float health) {
    characterStats.health = health;
    healthSystemBase->SetHealth(health);
}

void EnemyBase::ActivateEnemy(bool shouldShow) {
    if (!hasStarted_ || shouldShow == isActive) return;
    isActive = shouldShow;
    SetCounted(shouldShow);
    if (shouldShow) GetObject().SetActive(true);
    if (SpawnParticle) SpawnParticle->Play();
    if (shouldShow) PlayOnce("enemy_spawn");

    // An enemy shown again while still shrinking must lose the old tween, whose completion would
    // switch it off.
    scaling_.Kill();
    scaling_ = tween::Scale(GetObject(), shouldShow ? *startScale_ : Vec3::Zero(), kScaleSeconds);
    if (shouldShow) return;
    scaling_.OnComplete(this, [this] {
        // The object stays active until the shrinking is done. The flag is cleared by hand because
        // a swing cut short here may not reach its EndAttack, and it would still be set at the
        // next showing.
        attackSystemBase->isAttack = false;
        GetObject().SetActive(false);
    });
}

void EnemyBase::SetCounted(bool isCounted) {
    EnemyHolderBase* holder = EnemyHolderBase::instance;
    // The exchange returns the old flag, so a repeated call changes nothing: hiding an enemy and
    // then destroying it lowers the count once. Without a holder the flag is left untouched.
    if (!holder || isCounted == std::exchange(isActiveCountAdded_, isCounted)) return;
    (isBig ? holder->activeBigEnemyCount : holder->activeSmallEnemyCount) += isCounted ? 1 : -1;
}

void EnemyBase::Death(const DeathData& deathData) {
    DataManager::SetKillCount(DataManager::KillCount() + 1);
}

void EnemyBase::SetHealthActive(bool isAllowed) {
    isHealthActive = isAllowed;
    if (!isAllowed && UICharacters::instance) UICharacters::instance->RemoveHealth(this);
}

void EnemyBase::PaySouls(float amount) const {
    // Room for any souls at all lets the whole amount through: with 99 of 100 held, a prize of 5
    // is still sent in full.
    const bool hasRoom = DataManager::Soul() < Balance().GetSoulCapacity(DataManager::SoulCapacityLevel());
    if (!hasRoom && !RewardedManager::unlimitedSoul) return;
    if (UIManagerBase::Instance) UIManagerBase::Instance->uiGamePlay->GhostToPlace(amount, Position());
}

}  // namespace game
