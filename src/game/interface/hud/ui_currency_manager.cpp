#include "game/interface/hud/ui_currency_manager.h"

#include "game/foundation/game_play_manager.h"
#include "game/foundation/saves/data_manager.h"
#include "game/foundation/text/number_format.h"
#include "game/foundation/utilities/singleton.h"
#include "game/interface/rewards/rewarded_manager.h"

namespace game {
namespace {

void BankGold(float& pool) {
    if (pool > 0) DataManager::SetCurrency(DataManager::Currency() + std::exchange(pool, 0));
}

}  // namespace

void UICurrencyManager::Describe(Fields& fields) {
    BIND_FIELDS(fields, goldTransform, txt_money);
}

void UICurrencyManager::CreationStep() {
    ClaimInstance(instance, this, Duplicate::RemoveComponent);
}

void UICurrencyManager::FirstFrameStep() {
    txt_money->text = KiloFormat(DataManager::Currency());
}

void UICurrencyManager::FrameStep() {
    if (Time::Frame() % kFramesPerBanking != 0) return;
    BankGold(CurrencyValuePool);
    if (SoulValuePool > 0) BankSouls();
}

void UICurrencyManager::BankSouls() {
    const float held = DataManager::Soul(), total = held + std::exchange(SoulValuePool, 0);
    const float capacity = Balance().GetSoulCapacity(DataManager::SoulCapacityLevel());
    if (RewardedManager::unlimitedSoul) {
        DataManager::SetSoul(total);
    } else if (held < capacity) {
        DataManager::SetSoul(std::min(total, capacity));
    }
}

void UICurrencyManager::DestroyStep() {
    BankGold(CurrencyLevelEndPool);
    BankGold(CurrencyValuePool);
    // The last souls fit whatever the bag's capacity.
    if (SoulValuePool > 0) DataManager::SetSoul(DataManager::Soul() + std::exchange(SoulValuePool, 0));
}

REGISTER_COMPONENT(UICurrencyManager);

}  // namespace game
