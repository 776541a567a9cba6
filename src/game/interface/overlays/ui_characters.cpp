/*
 * Keeps one health bar for each character that asks for one, lends out damage numbers from a pool,
 * and moves the interaction ring. `healths` is the shared list: `SetHealth` adds to it, and bars
 * leave it through `RemoveBars`, whether by death, by the check in each frame or because the ring
 * opens.
 */
#include "game/interface/overlays/ui_characters.h"

#include "game/combat/characters/player/player.h"
#include "game/interface/overlays/damage_number.h"
#include "game/interface/overlays/ui_health.h"

namespace game {
namespace {

constexpr int kNumbersPerBatch = 50;
constexpr float kRingFadeInSeconds = 0.2f, kRingFadeOutSeconds = 0.1f;
constexpr float kFullInteraction = 100;

}  // namespace

void UICharacters::Describe(Fields& fields) {
    BIND_FIELDS(fields, isDamageOpen, interactIndicator_, interactIndicatorValue_, healthGreen_, healthBlue_,
                healthRedLong_, damageTextPrefab_);
}

void UICharacters::CreationStep() {
    instance = this;
    damageNumbers_ = {damageTextPrefab_, &GetObject(), kNumbersPerBatch};
}

void UICharacters::FrameStep() {
    // A character that has gone, or is hidden, no longer moves its bar.
    RemoveBars([](const CharacterBase* character) { return !character || !character->IsLive(); });
}

void UICharacters::SetHealth(CharacterBase* character, HealthBarType type) {
    // Nothing is made for a dead character, whose bar would otherwise come back right after its
    // death removed it.
    if (!IsLive() || !character->IsAlive()) return;
    // `type` matters only when the bar is made; a later call with another type keeps the first
    // look.
    if (UIHealth* known = BarOf(character)) return known->UpdateHealth();

    // Indexed by `HealthBarType`, so the order must stay red, blue, green as in the enum.
    const Template<UIHealth>* const looks[] = {&healthRedLong_, &healthBlue_, &healthGreen_};
    const Handle<UIHealth> bar = looks[int(type)]->Instantiate(&GetObject());
    // Over the ring, and under the numbers.
    bar->GetObject().SetSiblingIndex(1);
    bar->SetHealth(*character);
    healths.push_back(bar);
    character->OnDeathEvent.Subscribe(bar.Get(), [this, character] { RemoveHealth(character); });
}

UIHealth* UICharacters::BarOf(const CharacterBase* character) const {
    const auto found = std::ranges::find_if(healths, [&](const UIHealth* bar) { return bar->character == character; });
    return found == healths.end() ? nullptr : found->Get();
}

void UICharacters::RemoveHealth(const CharacterBase* character) {
    RemoveBars([character](const CharacterBase* owner) { return owner == character; });
}

// The object is destroyed in the same step that drops its handle, so the list keeps no bar that
// was taken down here. The test may be handed null, for a character that is gone.
void UICharacters::RemoveBars(const std::function<bool(const CharacterBase*)>& isUnwanted) {
    std::erase_if(healths, [&](const UIHealth* bar) {
        if (!isUnwanted(bar->character)) return false;
        Destroy(bar->GetObject());
        return true;
    });
}

// The number needs `posUI` as its anchor; a character without one shows no damage.
void UICharacters::SetDamage(int damage, const CharacterBase* character, bool isPlayerOrHelper) {
    if (!isDamageOpen || !IsLive() || !character->posUI) return;
    const Color color = isPlayerOrHelper ? Color::Hex(0xff4a3c) : Color::White();
    if (DamageNumber* number = damageNumbers_.GetObjectFromPool())
        number->Show(*this, damage, color, *character->posUI);
}

void UICharacters::Interaction(float value, bool isOpen, const CharacterBase* character) {
    // The fade and the swap with the player's bar happen only when the ring opens or closes. The
    // fill and the place below are renewed at every call, so 25 shows a quarter of the ring.
    if (isOpen != isIndicatorOpen) {
        isIndicatorOpen = isOpen;
        if (Player* player = Player::Instance) {
            player->isHealthBarActive = !isOpen;
            if (isOpen) RemoveHealth(player);
        }
        // Stops a fade still under way, which would pull the ring's alpha the other way.
        tween::Kill(*interactIndicator_);
        tween::Fade(*interactIndicator_, isOpen ? 1 : 0, isOpen ? kRingFadeInSeconds : kRingFadeOutSeconds);
    }
    interactIndicatorValue_->fillAmount = InverseLerp(0, kFullInteraction, value);
    if (character->posUI) SetScreenPosition(interactIndicator_->GetObject(), ScreenPosition(*character->posUI));
}

REGISTER_COMPONENT(UICharacters);

}  // namespace game
