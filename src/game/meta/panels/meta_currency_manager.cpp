#include "game/meta/panels/meta_currency_manager.h"

#include "engine/ui/text.h"
#include "game/foundation/saves/data_manager.h"
#include "game/foundation/text/number_format.h"
#include "game/foundation/utilities/concat.h"

namespace game {

REGISTER_COMPONENT(MetaCurrencyManager);

void MetaCurrencyManager::Describe(Fields& fields) {
    BIND_FIELDS(fields, coin_text, KeyText, CoinHolder);
}

void MetaCurrencyManager::CreationStep() {
    lastCoinAmount_ = DataManager::Currency();
    coin_text->text = KiloFormat(lastCoinAmount_);
    KeyText->text = Concat(DataManager::Key(), "/3");
    DataManager::OnCurrencyUpdate.Subscribe(this, &MetaCurrencyManager::CurrencyUpdate);
}

void MetaCurrencyManager::CurrencyUpdate() {
    count_.Kill();
    const float from = std::exchange(lastCoinAmount_, DataManager::Currency());
    count_ = tween::Number(*this, from, lastCoinAmount_, 1, [this](float amount) { ShowGold(amount); });
}

void MetaCurrencyManager::ShowGold(float amount) {
    coin_text->text = KiloFormat(amount);
    if (!punch_.IsActive()) punch_ = tween::PunchScale(*CoinHolder, Vec3::One() * 0.1f, 0.2f).SetUnscaled();
}

void MetaCurrencyManager::TestCurrency() {
    After(3, [this] {
        DataManager::SetCurrency(DataManager::Currency() + 333);
        TestCurrency();
    });
}

}  // namespace game
