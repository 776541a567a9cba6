/*
 * Brings a shopkeeper to his post on foot, presents him on a panel and then guides the player
 * through his first service. The healer's and the helper's lessons both go through Introduce,
 * which fills the three handles the other steps rely on, subscribes to the opening of the shop and
 * starts the timed walk. From there the walk runs on its own clock, while the lesson goes on only
 * when the keeper reports that his shop was opened. The last step of either lesson calls EndStep
 * on the tutorial manager.
 */
#include "game/tutorial/introductions.h"

#include "engine/animation/animator.h"
#include "engine/navigation/nav_agent.h"
#include "engine/navigation/nav_surface.h"
#include "engine/ui/widgets.h"
#include "game/combat/camera_controller.h"
#include "game/combat/characters/animation_key.h"
#include "game/combat/characters/helper/helper_base.h"
#include "game/combat/characters/helper/helper_systems.h"
#include "game/combat/characters/player/player.h"
#include "game/combat/characters/player/player_health_system.h"
#include "game/foundation/game_play_manager.h"
#include "game/foundation/text/localization.h"
#include "game/interface/overlays/ui_speech_bubble.h"
#include "game/interface/shops/ui_controller_healer.h"
#include "game/interface/shops/ui_controller_helper.h"
#include "game/interface/shops/ui_shop_manager.h"
#include "game/world/bonus/bonus_level_observer.h"
#include "game/world/staging.h"
#include "game/world/town/healer.h"
#include "game/world/town/helper_keeper.h"

namespace game {
namespace {

// Added to the player's position: with the player at (2, 0, 5) the walk starts at (2, 0, 20).
constexpr Vec3 kEntrance{0, 0, 15};
constexpr float kCameraFollow = 0.1f;
constexpr float kSecondsBeforeWalk = 0.8f;
constexpr float kLongestWalk = 10;
constexpr float kArrived = 0.05f;
constexpr float kGrowSeconds = 0.5f;
constexpr float kReadSeconds = 1.2f;
constexpr float kSecondsCameraSettles = 0.5f;

constexpr float kBubbleHeight = 7;
constexpr float kWoundPercentage = 50;
constexpr float kPartingWordsSeconds = 2;

// Sets a lower limit and no upper one: 0 or -10 becomes 1, while 30 stays 30.
void LeaveAlive(HealthSystemBase& health) {
    health.SetHealth(std::max(health.Health(), 1.f));
}

}  // namespace

REGISTER_COMPONENT(HealerIntroduction);

void KeeperIntroduction::Introduce(const TutorialPanel& panel, std::string_view greeting, std::string_view call,
                                   Callback opened) {
    keeper_ = GetComponent<ShopKeeper>();
    walker_ = GetComponentInChildren<NavAgent>();
    bubble_ = GetComponentInChildren<UISpeechBubble>();

    // The walk leads to the keeper's own position, where his obstacle stands, so the obstacle goes
    // off and the agent on before the warp and the path request.
    SetOnTheRoad(true);
    walker_->Warp(Player::Instance->Position() + kEntrance);
    walker_->SetRotation(Quat::LookRotation(-Vec3::Forward()));
    bubble_->SetText(greeting, false);

    // The camera stays this slow until the end of Arrive, which sets the speed back to 1.
    CameraController::Instance->followSpeed = kCameraFollow;
    CameraController::Instance->target = &walker_->GetObject();
    TutorialManager::instance->isTutorialActive = true;
    TutorialManager::instance->Confine(*keeper_);
    // The subscription is dropped at the first opening, so later visits to the shop do not start
    // the lesson again.
    keeper_->OnShopKeeperOpen.Subscribe(this, [this, opened = std::move(opened)] {
        keeper_->OnShopKeeperOpen.Unsubscribe(this);
        opened();
    });
    Start(Arrive(panel, std::string(call)));
}

// Takes its arguments by value because the sequence outlives the call that started it. A
// string_view kept across the waits could point to text that is gone.
Sequence KeeperIntroduction::Arrive(TutorialPanel panel, std::string call) {
    co_await NextFrame();
    SetJoystickActive(false);
    co_await Seconds(kSecondsBeforeWalk);
    co_await WalkToPost();

    // The panel and the two waits around it run on real time, so a changed time scale does not
    // stretch them.
    panel.Show().SetUnscaled();
    co_await RealSeconds(kGrowSeconds);
    SetOnTheRoad(false);
    // The agent moved the walker and not the keeper, so clearing the local pose puts him exactly
    // on the post, even when the walk was cut short. The agent is already off here and no longer
    // steers him.
    walker_->GetObject().SetLocalPose({});
    // The target changes while the follow speed is still low, so the camera glides back to the
    // player. Full speed returns only after it has had time to settle.
    if (Player::Instance) CameraController::Instance->target = &Player::Instance->GetObject();
    co_await RealSeconds(kReadSeconds);

    SetJoystickActive(true);
    panel.Hide();
    bubble_->SetText(call, true);
    TutorialManager::instance->PointAt(Position(), kBubbleHeight);
    co_await Seconds(kSecondsCameraSettles);
    CameraController::Instance->followSpeed = 1;
}

Sequence KeeperIntroduction::WalkToPost() {
    // The player waits without his joystick, so a walk that cannot be made or finished counts as made.
    if (!walker_->SetDestination(Position())) co_return;
    walker_->NeedComponent<Animator>().SetBool(AnimationKey::Walk, true);
    // A walk begun at 40 seconds is given up once the clock passes 50, even if the remaining
    // distance never falls to 0.05.
    const float deadline = Time::Now() + kLongestWalk;
    co_await Until([&] { return walker_->RemainingDistance() <= kArrived || Time::Now() > deadline; });
    walker_->ResetPath();
    walker_->NeedComponent<Animator>().SetBool(AnimationKey::Walk, false);
}

// Obstacle and agent are switched in opposite directions, so this never leaves both on. The cast
// gives null for a keeper who is no healer, and the particle step is then skipped.
void KeeperIntroduction::SetOnTheRoad(bool isOnTheRoad) const {
    NeedComponent<NavObstacle>().SetEnabled(!isOnTheRoad);
    walker_->SetEnabled(isOnTheRoad);
    if (const auto* healer = keeper_.As<Healer>()) healer->shopParticle->SetActive(!isOnTheRoad);
}

void HealerIntroduction::HealerTutorialWalk() {
    Player& player = *Player::Instance;
    // A negative heal takes health away. The limit has to come after it, so that a player who had
    // less than the loss ends at 1. A helper loses nothing here and only gets the same lower
    // limit.
    player.playerHealthSystem->Heal(-kWoundPercentage);
    LeaveAlive(*player.healthSystemBase);
    if (player.helperBase) LeaveAlive(*player.helperBase->healthSystemBase);

    NeedComponent<Healer>().SetInPractice(true);
    Introduce(TutorialManager::instance->healerTutorialPanel, "healer_town_speech_1", "npc_healer_name",
              {this, &HealerIntroduction::HealTutorial2});
}

void HealerIntroduction::HealTutorial2() {
    const UIControllerHealer& panel = *UIShopManager::instance->healerShop;
    TutorialManager::instance->GuideTo({panel.btn_buy, panel.btn_optionalReward},
                                       {this, &HealerIntroduction::HealTutorial3});
}

void HealerIntroduction::HealTutorial3() {
    // This flag is set only at the end of the chain, so a lesson broken off earlier leaves it as
    // it was.
    TutorialManager::SetHealerTutorial(true);
    TutorialManager::instance->EndStep();
    TutorialManager::instance->SetTutorialText("npc_healer_label", kPartingWordsSeconds);
}

void HelperTutorial::FirstFrameStep() {
    GetObject().SetActive(false);
    GamePlayManager::Instance->OnGameStart.Subscribe(this, &HelperTutorial::HelperTutorial1);
}

// Switches the keeper on before any test, so he is at his post whether or not the lesson runs, and
// so that Introduce starts its sequence on an active object.
void HelperTutorial::HelperTutorial1() {
    GetObject().SetActive(true);
    TutorialManager* director = TutorialManager::instance;
    // He just stands at his post when the player is away or is being shown something else.
    if (!director || director->shopTutorialActive || !TutorialManager::AllDone() ||
        BonusLevelObserver::IsBackBonusLevel)
        return;

    const HelperBase& fighter = *NeedComponent<HelperKeeper>().helperBase.Peek();
    // The picture and name must be in place before Introduce, whose sequence later shows this same
    // panel.
    director->img_helperTutorialImage->sprite = fighter.tutorialImage;
    director->txt_helperTutorialName->text = Localize(fighter.helperKey);
    Introduce(director->helperTutorialPanel, "helper_cage_thanks", "helper_text_1",
              {this, &HelperTutorial::HelperTutorial2});
}

void HelperTutorial::HelperTutorial2() {
    const UIControllerHelper& panel = *UIShopManager::instance->helperShop;
    TutorialManager::instance->GuideTo({panel.btn_buy, panel.btn_reward}, {this, &HelperTutorial::TutorialDone});
}

// Unlike the healer's last step, this one sets no flag of its own.
void HelperTutorial::TutorialDone() {
    TutorialManager::instance->EndStep();
}

}  // namespace game
