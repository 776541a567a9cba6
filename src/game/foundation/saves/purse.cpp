/*
 * Reads and changes the gold through DataManager and keeps no copy, so each call works from the
 * current amount.
 */
#include "game/foundation/saves/purse.h"

#include "game/foundation/saves/data_manager.h"

namespace game {

bool Purse::CanPay(float price) {
    return DataManager::Currency() >= price;
}

float Purse::PayUpTo(float most) {
    const float gold = DataManager::Currency();
    // Without this a negative balance would give a negative payment, and Take would add gold.
    if (gold <= 0) return 0;
    const float paid = std::min(most, gold);
    Take(paid);
    return paid;
}

void Purse::Take(float price) {
    DataManager::SetCurrency(DataManager::Currency() - price);
}

}  // namespace game
