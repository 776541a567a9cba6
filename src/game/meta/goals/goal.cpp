/*
 * Stores the count of a goal and raises it when events of the game arrive. The Count functions
 * subscribe handlers that end in Advance, which saves the new count and then renews isTaskDone.
 * Nothing is cached here: a count is read from and written to the save under CountKey().
 */
#include "game/meta/goals/goal.h"

#include "game/combat/enemies/enemy_holder.h"
#include "game/foundation/saves/data_manager.h"
#include "game/foundation/saves/saved.h"
#include "game/foundation/text/localization.h"
#include "game/foundation/text/number_format.h"
#include "game/interface/shops/ui_shop_content.h"
#include "game/interface/shops/ui_shop_soulkeeper.h"
#include "game/services/krv_analysis.h"

namespace game {

void Goal::Describe(Fields& fields) {
    BIND_FIELDS(fields, icon);
}

void Goal::RewardsTaskUpload() const {
    KRVAnalysis::LogEvent(GetUploadFields());
}

float Goal::count() const {
    return SavedFloat(CountKey()).Get();
}

// Leaves isTaskDone as it was, so a caller that changes the count directly has to renew the flag
// itself.
void Goal::SetCount(float value) const {
    SavedFloat(CountKey()).Set(value);
}

void Goal::Advance(float amount) {
    SetCount(count() + amount);
    isTaskDone = CheckTask();
}

std::string Goal::Heading(int number, float target, const std::string& subject) {
    return Localize(Concat("achievement_name_", number), KiloFormat(target), subject);
}

void Goal::CountGoldGained() {
    DataManager::OnCurrencyWillUpdate.Subscribe(this, [this](float gold) {
        // The event carries the coming amount while Currency() still gives the old one. Going from
        // 100 to 130 adds 30, and going from 100 to 80 adds nothing here but 20 in CountGoldSpent.
        if (gold > DataManager::Currency()) Advance(gold - DataManager::Currency());
    });
}

void Goal::CountGoldSpent() {
    DataManager::OnCurrencyWillUpdate.Subscribe(this, [this](float gold) {
        if (gold < DataManager::Currency()) Advance(DataManager::Currency() - gold);
    });
}

void Goal::CountSoulsSold() {
    // The keeper announces a sale before he takes the souls.
    auto* keeper = FindInScene<UIShopControllerSoulkeeper>(true);
    if (keeper) keeper->OnSoulSold.Subscribe(this, [this] { Advance(DataManager::Soul()); });
}

void Goal::CountUpgrades() {
    for (UIShopContent* row : FindAllInScene<UIShopContent>(true))
        row->OnUpgrade.Subscribe(this, [this] { Advance(); });
}

// The filter moves into the handler and is called long after this returns, so whatever it captures
// must live as long as the subscription.
void Goal::CountDeaths(std::function<bool(const DeathData&)> counts) {
    if (!EnemyHolderBase::instance) return;
    EnemyHolderBase::instance->OnEnemyDieEvent.Subscribe(this,
                                                         [this, counts = std::move(counts)](const DeathData& death) {
                                                             if (counts(death)) Advance();
                                                         });
}

}  // namespace game
