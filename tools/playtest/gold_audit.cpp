/*
 * Sets the gold that leaves the purse against the saved keys that change in the same frame.
 * `NoteGold` and `NoteChange` gather during the frame, and `CloseFrame` judges and resets when the
 * session raises `OnFrame`, so paying may come before or after saving the goods.
 */
#include "tools/playtest/gold_audit.h"

#include "game/foundation/saves/data_manager.h"

namespace playtest {
namespace {

using namespace game;

// How the keys begin of everything that gold buys, and of the one-off cap on the gold of old saves.
constexpr std::string_view kGoodsKeys[] = {
    "helmet",    "armor",         "boots",         "sword", "SoulCapacityLevel", "SkillLevel_",  "IsSelectedSkill_",
    "PetAttack", "IsPetUnlocked", "itemUnlockKey", "cost",  "PlayerHealth",      "IsMoneyFixed",
};

// NaN compares false with 0, so it takes `isfinite` to catch it.
void CheckAmount(std::string_view what, float amount) {
    if (!std::isfinite(amount) || amount < 0) LogError("The player's {} became {}", what, amount);
}

}  // namespace

GoldAudit::GoldAudit(Session& session) {
    DataManager::OnCurrencyWillUpdate.Subscribe(this, &GoldAudit::NoteGold);
    DataManager::OnSoulWillUpdate.Subscribe(this, [](float souls) { CheckAmount("souls", souls); });
    SavedValues::OnChange.Subscribe(this, &GoldAudit::NoteChange);
    session.OnFrame.Subscribe(this, &GoldAudit::CloseFrame);
}

void GoldAudit::NoteGold(float gold) {
    CheckAmount("gold", gold);
    // `Currency()` still gives the old amount here. Going from 100 to 70 adds 30; a gain adds 0.
    spent_ += std::max(DataManager::Currency() - gold, 0.f);
}

void GoldAudit::NoteChange(std::string_view key) {
    hasBought_ |= std::ranges::any_of(kGoodsKeys, [&](std::string_view start) { return key.starts_with(start); });
}

void GoldAudit::CloseFrame() {
    if (spent_ > 0 && !hasBought_) LogError("{} gold went for nothing", spent_);
    spent_ = 0;
    hasBought_ = false;
}

}  // namespace playtest
