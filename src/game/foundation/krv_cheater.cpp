/*
 * Counts how long enough fingers stay down and then shows the panel, whose buttons are bound on
 * the first frame. The level buttons write the saved level directly, and only the jump loads a
 * scene.
 */
#include "game/foundation/krv_cheater.h"

#include <charconv>
#include <limits>

#include "engine/storage/saved_values.h"
#include "game/foundation/saves/player_pref_keys.h"
#include "game/foundation/utilities/singleton.h"

namespace game {
namespace {

constexpr int kFingers = 4;
constexpr float kHoldSeconds = 10;
constexpr float kGold = 100000;

}  // namespace

REGISTER_COMPONENT(KrvCheater);

void KrvCheater::Describe(Fields& fields) {
    BIND_FIELDS(fields, OprateNode, LevelNumInput, btn_close, btn_jumpLevel, btn_goTo, btn_addGold);
}

void KrvCheater::CreationStep() {
    ClaimPersistentInstance(Instance, this);
}

void KrvCheater::FirstFrameStep() {
    btn_close->OnClick.Subscribe(this, &KrvCheater::Close);
    btn_jumpLevel->OnClick.Subscribe(this, &KrvCheater::SkipLevel);
    btn_goTo->OnClick.Subscribe(this, &KrvCheater::JumpToLevel);
    btn_addGold->OnClick.Subscribe(this, &KrvCheater::AddGold);
}

void KrvCheater::FrameStep() {
    // Lifting one finger too many starts the count again from zero.
    heldSeconds_ = Input::TouchCount() >= kFingers ? heldSeconds_ + Time::Delta() : 0;
    if (heldSeconds_ >= kHoldSeconds) OprateNode->SetActive(true);
}

void KrvCheater::SkipLevel() {
    const int level = SavedValues::GetInt(PlayerPrefKeys::PlayerLevel);
    // At the largest int the level stays, since adding one would overflow.
    if (level < std::numeric_limits<int>::max()) SavedValues::SetInt(PlayerPrefKeys::PlayerLevel, level + 1);
}

void KrvCheater::JumpToLevel() {
    const std::string& text = LevelNumInput->Value();
    int level = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), level);
    // The whole text must be one number: "12a" stops early, an empty field and a number too large
    // for int give an error, and "-3" parses but is negative. Each leaves the save and the scene
    // alone.
    if (error != std::errc() || end != text.data() + text.size() || level < 0) return;
    SavedValues::SetInt(PlayerPrefKeys::PlayerLevel, level);
    LoadScene("GameScene");
}

void KrvCheater::AddGold() {
    SavedValues::SetFloat(PlayerPrefKeys::Currency, kGold);
}

Sequence KrvCheater::reloadScene() {
    // The name is taken first, because the current scene may be "Empty" by the time the wait ends.
    const std::string scene = CurrentSceneName();
    LoadSceneInBackground("Empty");
    co_await Seconds(1);
    LoadScene(scene);
}

}  // namespace game
