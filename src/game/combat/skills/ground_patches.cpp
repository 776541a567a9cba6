/*
 * Two ground triggers that act on a list of the player-side characters standing in them. The fire
 * is armed by `Init`, strikes on entry and then from `FrameStep` on one timer shared by everybody
 * inside, and shrinks away when its time is over or the room reports its enemies dead. The web
 * sets a slow on those it lists, and being listed is what entitles it to lift that slow again.
 */
#include "game/combat/skills/ground_patches.h"

#include "game/combat/characters/character_base.h"
#include "game/combat/characters/player/player_items.h"
#include "game/world/rooms/mansion_room.h"

namespace game {
namespace {

constexpr float kGrowSeconds = 1, kShrinkSeconds = 0.5f;

void Free(CharacterBase& character) {
    character.characterEffect.slow = 1;
    // A change of outfit on the web has worked the slow into his swings.
    if (auto* items = character.GetComponent<PlayerItems>()) items->UpdateAttackSpeed();
}

}  // namespace

REGISTER_COMPONENT(FireSpiritGroundFire);
REGISTER_COMPONENT(WebGround);

void FireSpiritGroundFire::Describe(Fields& fields) {
    BIND_FIELDS(fields, totalTime, totalHitDelay);
}

void FireSpiritGroundFire::CreationStep() {
    const Vec3 startScale = GetObject().LocalScale();
    GetObject().SetLocalScale(0);
    tween::Scale(GetObject(), startScale, kGrowSeconds);
}

void FireSpiritGroundFire::Init(float damage, CharacterBase* origin, SkillScriptable* skillScriptable,
                                MansionRoom* room) {
    strike_ = {origin, Position(), damage, skillScriptable};
    room_ = room;
    if (room) room->OnAllEnemiesDie.Subscribe(this, &FireSpiritGroundFire::OnRoomClear);
    isActive = true;
}

void FireSpiritGroundFire::DisableStep() {
    if (room_) room_->OnAllEnemiesDie.Unsubscribe(this);
}

// The entry strike does not touch the shared timer: whoever enters 0.9 s into an interval of 1 s
// is hit at once and again about 0.1 s later.
void FireSpiritGroundFire::ContactBegan(Collider& other) {
    CharacterBase* character = PlayerOrHelperOf(other);
    if (!character || IsListed(characterBases_, character)) return;
    characterBases_.emplace_back(character);
    strike_.Hit(character);
}

void FireSpiritGroundFire::ContactEnded(Collider& other) {
    std::erase(characterBases_, PlayerOrHelperOf(other));
}

void FireSpiritGroundFire::FrameStep() {
    if (!isActive) return;
    // The overshoot is dropped at each reset, so an interval is always a little longer than
    // `totalHitDelay`. With 5 s and 1 s, four timed strikes fit in before the time is over.
    if (currentHitTime_ > totalHitDelay) {
        currentHitTime_ = 0;
        // The loop runs over a copy, so the list may change while a strike is dealt.
        for (CharacterBase* character : CharacterList(characterBases_)) strike_.Hit(character);
    }
    currentTime_ += Time::Delta();
    currentHitTime_ += Time::Delta();
    if (currentTime_ > totalTime) {
        isActive = false;
        DieDown();
    }
}

void FireSpiritGroundFire::OnRoomClear() {
    // It burns on while it shrinks, and its time must not run out meanwhile.
    currentTime_ = -std::numeric_limits<float>::infinity();
    DieDown();
}

void FireSpiritGroundFire::DieDown() {
    // A growth that is still running would work against the shrinking.
    tween::Kill(GetObject());
    tween::Scale(GetObject(), 0, kShrinkSeconds).OnComplete(this, [this] { Destroy(GetObject()); });
}

void WebGround::CreationStep() {
    startScale_ = GetObject().LocalScale();
    GetObject().SetLocalScale(0);
}

void WebGround::FirstFrameStep() {
    tween::Scale(GetObject(), startScale_, kGrowSeconds).SetEase(Ease::OutCubic);
}

void WebGround::ContactBegan(Collider& other) {
    CharacterBase* character = PlayerOrHelperOf(other);
    // A character whom another web has already slowed is not listed here, so leaving this web does
    // not lift the other's slow.
    if (!character || IsListed(characterBases_, character) || character->characterEffect.slow != 1) return;
    characterBases_.emplace_back(character);
    character->characterEffect.slow = kSlow;
}

void WebGround::ContactEnded(Collider& other) {
    CharacterBase* character = PlayerOrHelperOf(other);
    if (character && std::erase(characterBases_, character) > 0) Free(*character);
}

void WebGround::DisableStep() {
    // The list is emptied before anybody is freed, so a contact that ends meanwhile finds nobody
    // left to free a second time.
    for (CharacterBase* character : std::exchange(characterBases_, {})) {
        if (character) Free(*character);
    }
}

}  // namespace game
