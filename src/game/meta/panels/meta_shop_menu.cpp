/*
 * Offers gold for one watched ad. The label is filled in the first frame step, and a tap asks for
 * the ad with `PayOffer` as its callback. Label and payment both take the amount from
 * `OfferedGold`, which looks up the highest opened map at each call.
 */
#include "game/meta/panels/meta_shop_menu.h"

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/foundation/audio/sound_holder.h"
#include "game/foundation/game_play_manager.h"
#include "game/foundation/saves/data_manager.h"
#include "game/foundation/text/number_format.h"
#include "game/foundation/utilities/singleton.h"
#include "game/interface/rewards/rewarded_manager.h"
#include "game/services/upl_event_const_table.h"

namespace game {
namespace {

float OfferedGold() {
    return Balance().GetShopCoinAmount(DataManager::MaxOpenedMap());
}

void PayOffer() {
    DataManager::SetCurrency(DataManager::Currency() + OfferedGold());
    PlayOnce("coin_spill");
}

}  // namespace

REGISTER_COMPONENT(MetaShopMenu);

void MetaShopMenu::Describe(Fields& fields) {
    BIND_FIELDS(fields, CoinRewardAmounth, btn_watchReward);
}

void MetaShopMenu::CreationStep() {
    ClaimInstance(instance, this, Duplicate::RemoveComponent);
}

void MetaShopMenu::FirstFrameStep() {
    btn_watchReward->OnClick.Subscribe(this, &MetaShopMenu::WatchReward);
    CoinRewardAmounth->text = KiloFormat(OfferedGold());
}

void MetaShopMenu::WatchReward() {
    // Nothing is credited at the tap itself; the currency changes only when the callback runs.
    RewardedManager::WatchRewardAd(UplEventConstTable::buy_shop_coin, {this, PayOffer});
}

}  // namespace game
