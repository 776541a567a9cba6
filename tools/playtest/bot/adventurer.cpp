/*
 * Each decision tries the possible goals in a fixed order, and the first that applies moves or
 * lifts the thumb through Fingers and ends the decision. Goals are worked out afresh from the
 * scene every time. What carries over is small: the rooms once seen clear, a count of tries for
 * each thing, and two clocks that notice when standing still has gone on too long. Fight, Attack
 * and Use turn a chosen goal into walking, resting or stepping aside, so a goal is reached over
 * many calls of Act.
 */
#include "tools/playtest/bot/adventurer.h"

#include <cmath>

#include "game/combat/characters/health_system_base.h"
#include "game/combat/characters/player/player_interact.h"
#include "game/combat/enemies/enemy_base.h"
#include "game/combat/enemies/enemy_holder.h"
#include "game/combat/skills/effect_range.h"
#include "game/foundation/saves/data_manager.h"
#include "game/tutorial/tutorial_manager.h"
#include "game/world/bonus/bonus_level_cave.h"
#include "game/world/bonus/lucky_wheel.h"
#include "game/world/levels/level_manager_base.h"
#include "game/world/levels/mansion.h"
#include "game/world/pickups/flying_pickup.h"
#include "game/world/pickups/health.h"
#include "game/world/rooms/chest.h"
#include "game/world/rooms/mansion_room.h"
#include "game/world/rooms/mansion_trigger_area.h"
#include "game/world/rooms/next_level_teleport.h"
#include "game/world/rooms/portal.h"
#include "game/world/town/healer.h"
#include "game/world/town/helper_keeper.h"
#include "game/world/town/shop.h"
#include "game/world/town/shop_unlocker.h"
#include "game/world/town/town.h"
#include "game/world/town/vendor.h"

namespace playtest {
namespace {

using namespace game;

// In decisions, of which there are some twenty a second.
constexpr int kPatience = 500;
constexpr float kLongestStand = 4;
constexpr float kGatherWithin = 45;
constexpr float kSwordsLength = 3.5f;

// Height is left out, so a thing hovering straight above him is at distance 0.
float DistanceFromPlayer(const Component& thing) {
    return Distance(thing.Position().Flat(), Player::Instance->Position().Flat());
}

// The player's own list of what is in range comes first; the fixed length also counts an enemy
// that is close but not on that list.
bool IsWithinReach(const Component& enemy) {
    const auto inReach = Player::Instance->effectRange->GetList();
    const bool isHitting = std::ranges::any_of(inReach, [&](const Component* other) { return other == &enemy; });
    return isHitting || DistanceFromPlayer(enemy) < kSwordsLength;
}

// A thief cannot be hurt before it has stolen.
bool CanBeHurt(const EnemyBase& enemy) {
    // Endless health counts as unhurt just like the immunity flag, so both must be ruled out.
    const HealthSystemBase& health = *enemy.healthSystemBase;
    return !health.isImmune && std::isfinite(health.Health());
}

// Tells whether a path leads to the walkable point nearest to the thing, which may lie some way
// off it. It runs a path search each time, so callers put their cheaper tests in front.
bool CanReach(const Component& thing) {
    return !PlayersPathTo(thing.Position()).empty();
}

bool IsInTown() {
    const MansionRoom* room = Player::Instance->currentMansionRoom;
    return room && room->isSafeZone;
}

}  // namespace

void Adventurer::Act() {
    // The arena skips the goals below: he goes for the first enemy listed, not the nearest, and
    // stands still when none is left.
    if (LevelManagerBase::levelTypePul() == LevelType::Arena) {
        const auto& enemies = EnemyHolderBase::instance->Enemies;
        return enemies.empty() ? fingers_.Rest() : Attack(*enemies.front());
    }
    // The order is the priority. Each step returns true when it has taken this decision, and false
    // passes it to the next, so a step must not return true without having dealt with the thumb.
    if (!FollowTutorial() && !RunErrands() && !Gather() && !FightOn()) Leave();
}

bool Adventurer::FollowTutorial() {
    const TutorialManager* director = TutorialManager::instance;
    const Object* gate = Mansion::instance->gate;
    if (!director || !Town::instance || !gate || !gate->IsShown()) return false;

    // While a shop tutorial runs, the keeper it points at is the goal; if it points at something
    // else, the cast gives null and the soul keeper is used.
    const ShopKeeper* keeper = director->shopTutorialActive ? director->currentInteractable.As<ShopKeeper>() : nullptr;
    if (!keeper) keeper = Town::instance->soulKeeper;
    if (keeper->shop && !keeper->shop->IsOpen()) {
        Use(*keeper->shop->shopUnlocker);
    } else {
        Use(*keeper);
    }
    return true;
}

bool Adventurer::RunErrands() {
    if (!Town::instance || !IsInTown() || !TutorialManager::AllDone()) return false;
    const Town& town = *Town::instance;
    const TutorialManager* director = TutorialManager::instance;
    // The blacksmith comes last, and takes what is left.
    const std::initializer_list<const ShopKeeper*> keepers = {
        town.soulKeeper, town.healer, FindInScene<HelperKeeper>(), town.magician, town.petShop, town.blacksmith};
    for (const ShopKeeper* keeper : keepers) {
        if (!keeper) continue;
        // During a shop tutorial only the soul keeper and the keeper that the tutorial points at
        // may be visited.
        const bool isBarred = director && director->shopTutorialActive && keeper != town.soulKeeper &&
                              director->currentInteractable.As<ShopKeeper>() != keeper;
        // IsWorthTrying counts every call, so it stands last: a keeper that is barred or not
        // wanted uses up none of his patience.
        if (isBarred || !shopper_.WantsToVisit(*keeper) || !IsWorthTrying(*keeper)) continue;
        Use(*keeper);
        return true;
    }
    return false;
}

bool Adventurer::Gather() {
    const MansionRoom* room = Player::Instance->currentMansionRoom;
    // Nothing is gathered while the room he is in still has enemies listed and is not clear. Being
    // in no room at all does not hold him back.
    if (room && !room->isRoomClear() && !room->characters.empty()) return false;

    const auto isInRange = [this](const Component& thing) {
        return DistanceFromPlayer(thing) < kGatherWithin && CanReach(thing) && IsWorthTrying(thing);
    };
    for (const FlyingPickup* pickup : FindAllInScene<FlyingPickup>()) {
        if (!pickup->isTakeable || !isInRange(*pickup)) continue;
        intent_ = "picking up " + pickup->GetObject().Name();
        // WalkTo is false when he already stands within half a unit of the spot. The decision then
        // passes on to fighting or leaving instead of ending here.
        return fingers_.WalkTo(pickup->Position());
    }

    const Health* heal = Health::instace;
    if (heal && heal->IsLive() && fingers_.WatchesAds() && isInRange(*heal)) {
        intent_ = "healing";
        // Once TakeSection is set he only has to stand still; walking on could carry him off the
        // spot.
        if (heal->TakeSection) {
            fingers_.Rest();
        } else {
            fingers_.WalkTo(heal->Position());
        }
        return true;
    }

    const Chest* chest = FindInScene<Chest>();
    // A chest counts only when its room has it active and is clear, so he does not go for it in
    // the middle of a fight.
    const bool hasChest = chest && chest->mansionRoom->isChestActive && chest->mansionRoom->isRoomClear();
    const std::initializer_list<const Component*> finds = {FindInScene<Vendor>(), hasChest ? chest : nullptr,
                                                           FindInScene<BonusLevelCave>()};
    for (const Component* find : finds) {
        // The way out stays shut until the chest is claimed, so that is never given up.
        if (!find || (find != chest && !isInRange(*find))) continue;
        Use(*find);
        return true;
    }
    return false;
}

// Goes through the rooms in their listed order, noting those that are clear, and fights in the
// first reachable one that is left. It returns false when no room remains, which lets Act go on to
// Leave.
bool Adventurer::FightOn() {
    const MansionRoom* next = nullptr;
    for (const MansionRoom* room : Mansion::instance->mansionRooms) {
        if (!room->areaData || room->isSafeZone) continue;
        const std::string name = fmt::format("{} {}", DataManager::CurrentLevel(), room->roomName);
        const bool wasCleared = std::ranges::count(clearedRooms_, name) > 0;
        if (room->isRoomClear()) {
            if (!wasCleared) clearedRooms_.push_back(name);
            continue;
        }
        // A room that has come back to life is only run through, unless it holds the way out.
        if (wasCleared && !room->IsBossRoom()) continue;
        // A boss room is taken only while no ordinary room is found, and gives way to the first
        // one that is. With boss, A and B listed, all uncleared and reachable, the choice goes
        // from boss to A and stays there. The path search comes last because it costs most.
        if ((!next || (next->IsBossRoom() && !room->IsBossRoom())) && CanReach(*room->mansionTriggerArea)) next = room;
    }
    if (next) Fight(*next);
    return next;
}

void Adventurer::Leave() {
    // A portal goes before the other exits and is entered through Use, which also sets the intent.
    if (const Portal* portal = FindInScene<Portal>()) return Use(*portal);
    const Component* exit = FindInScene<LuckyWheel>();
    if (!exit) exit = NextLevelTeleport::instance;
    intent_ = "leaving";
    if (!exit) return fingers_.Rest();
    // A teleport that rose around him is entered by stepping about.
    if (!fingers_.WalkTo(exit->Position())) fingers_.Steer(Vec3::Right());
}

void Adventurer::Fight(const MansionRoom& room) {
    intent_ = "clearing " + room.roomName;
    const EnemyBase* nearest = nullptr;
    for (const EnemyBase* enemy : room.characters) {
        if (enemy && (!nearest || DistanceFromPlayer(*enemy) < DistanceFromPlayer(*nearest))) nearest = enemy;
    }
    // A room's enemies wake only while he is in it. Out of it, those that chased him out stand still and count for
    // the room until they fall, hidden ones are out of his sword's way, and a thief stays unhurt: so from outside he
    // goes after those that his sword can hurt, and otherwise goes in.
    const bool isInside = Player::Instance->currentMansionRoom == &room;
    if (nearest && (isInside || (nearest->isActive && CanBeHurt(*nearest) && CanReach(*nearest)))) {
        return Attack(*nearest);
    }
    // Reached from outside when no enemy is worth chasing, and from inside when the room lists
    // none but is not clear yet.
    fingers_.WalkTo(room.mansionTriggerArea->Position());
}

void Adventurer::Attack(const EnemyBase& enemy) {
    if (!IsWithinReach(enemy)) {
        fingers_.WalkTo(enemy.Position());
        return;
    }
    // A thief that has not stolen yet may be after his helper, with him in its way: after a while he makes room.
    if (CanBeHurt(enemy) || waitingBeside_ != &enemy) {
        waitingBeside_ = &enemy;
        waitingSince_ = Time::UnscaledNow();
    }
    // The clock runs only while the same unhurt enemy stays the target; one that can be hurt, or a
    // different one, restarts it. Unscaled time keeps it independent of the game's time scale.
    if (Time::UnscaledNow() > waitingSince_ + kLongestStand) {
        fingers_.Steer(Player::Instance->Position() - enemy.Position());
    } else {
        fingers_.Rest();
    }
}

void Adventurer::Use(const Component& thing) {
    intent_ = "using " + thing.GetObject().Path();
    const PlayerInteract& hands = *Player::Instance->playerInteract;
    // Shop unlockers are recorded in a field of their own, so either match means that he stands in
    // the thing's trigger.
    const bool isThere = hands.InteractableObject == &thing.GetObject() || hands.shopUnlocker == &thing;
    // An interaction that has ended, or has kept him standing beyond the limit, does not go on by
    // itself: he has to step out and come in again.
    const bool mustMoveFirst = hands.currentInteractState == InteractState::interactEnd ||
                               Time::UnscaledNow() > standingSince_ + kLongestStand;
    if (isThere && !mustMoveFirst) return fingers_.Rest();

    // With a step due and him already on the spot, WalkTo finds no corner to go to, so he is
    // pushed backward out of the trigger.
    if (!fingers_.WalkTo(thing.Position())) fingers_.Steer(-Vec3::Forward());
    // The clock restarts only while he moves and nothing is being interacted with. It therefore
    // measures the time since he was last free, not since this call.
    if (hands.currentInteractState == InteractState::uninteract) standingSince_ = Time::UnscaledNow();
}

bool Adventurer::IsWorthTrying(const Component& thing) {
    auto found = std::ranges::find_if(tries_, [&](const auto& entry) { return entry.first == &thing; });
    if (found == tries_.end()) found = tries_.insert(found, {&thing, 0});
    // Counts calls, not seconds: the first 499 return true, and the 500th and all later ones
    // false. At twenty decisions a second that is about 25 seconds. The count is never reset, so
    // interrupted attempts add up.
    return ++found->second < kPatience;
}

}  // namespace playtest
