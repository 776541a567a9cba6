/*
 * Decides at creation whether the pickup may stay, then times how long the player stands on it.
 * StartCorotuneSection and StopCorotuneSection switch the count that FrameStep advances; a full
 * count leads to OfferAd, whose callbacks either heal through Take or start the count again.
 */
#include "game/world/pickups/health.h"

#include "engine/ui/image.h"
#include "game/combat/characters/player/player.h"
#include "game/combat/characters/player/player_health_system.h"
#include "game/foundation/audio/sound_holder.h"
#include "game/foundation/haptic_manager.h"
#include "game/interface/rewards/rewarded_manager.h"
#include "game/services/krv_analysis.h"
#include "game/services/upl_event_const_table.h"

namespace game {

REGISTER_COMPONENT(Health);

namespace {

constexpr float kGrowSeconds = 0.25f;
constexpr float kStandSeconds = 2;

}  // namespace

void Health::Describe(Fields& fields) {
    BIND_FIELDS(fields, HPPercentage, cooldownbar, takeEffect_);
}

void Health::CreationStep() {
    // The older pickup goes even if this one is then turned away, and the handle is cleared so
    // that it does not point at either.
    if (instace) Destroy(instace->GetObject());
    instace = nullptr;
    player_ = Player::Instance;
    // Exactly 60 percent still keeps the pickup; 61 removes it.
    if (!player_ || player_->playerHealthSystem->CurrentPlayerHealthPercentage() > Requested) {
        GetObject().SetActive(false);
        return Destroy(GetObject());
    }
    instace = this;
    // Read before the scale is set to zero, or the pickup would grow to nothing.
    const Vec3 fullSize = GetObject().LocalScale();
    GetObject().SetLocalScale(0);
    tween::Scale(GetObject(), fullSize, kGrowSeconds).SetEase(Ease::OutElastic);
}

void Health::FrameStep() {
    if (!TakeSection) return;
    // A player who dies on the pickup never steps off it.
    if (!player_) return StopCorotuneSection();
    CorotuneTime += Time::Delta();
    // After half a second the bar stands at a quarter.
    cooldownbar->fillAmount = Clamp01(CorotuneTime / kStandSeconds);
    if (CorotuneTime >= kStandSeconds) OfferAd();
}

void Health::OfferAd() {
    // Stops the count first; otherwise FrameStep would ask for an ad again on the next frame.
    TakeSection = false;
    const Callback heal(this, [this] {
        KRVAnalysis::LogEvent(UplEventConstTable::drop_health_rewarded);
        HPPercentage = 100;
        if (player_) Take(*player_);
    });
    // Serves both of the other outcomes: the bar empties and a player who still exists has to
    // stand the full two seconds again.
    const Callback askAgain(this, [this] {
        StopCorotuneSection();
        if (player_) StartCorotuneSection(*player_);
    });
    RewardedManager::WatchRewardAd("ad_drop_health_rewarded", heal, askAgain, askAgain);
}

void Health::StartCorotuneSection(Player& player) {
    player_ = &player;
    CorotuneTime = 0;
    TakeSection = true;
}

void Health::StopCorotuneSection() {
    TakeSection = false;
    cooldownbar->fillAmount = 0;
}

void Health::Take(Player& player) {
    player.playerHealthSystem->Heal(HPPercentage);
    tween::Kill(GetObject());
    HapticManager::GenerateHapticWithInterval(HapticType::LightImpact);
    if (SoundHolder* sound = GetComponent<SoundHolder>()) sound->PlaySound();
    if (takeEffect_) takeEffect_.Instantiate(Position());
    OnTakeEvent.Raise();
    Destroy(GetObject());
}

}  // namespace game
