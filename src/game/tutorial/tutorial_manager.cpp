// The director's steps in town. Its flags are in tutorial_flags.cpp, its panels in tutorial_panels.cpp.
#include "game/tutorial/tutorial_manager.h"

#include "engine/ui/widgets.h"
#include "game/combat/characters/player/player.h"
#include "game/foundation/game_play_manager.h"
#include "game/foundation/saves/data_manager.h"
#include "game/foundation/utilities/lists.h"
#include "game/foundation/utilities/singleton.h"
#include "game/interface/notice_kinds.h"
#include "game/interface/shops/ui_shop_manager.h"
#include "game/interface/shops/ui_shop_soulkeeper.h"
#include "game/interface/ui_manager_base.h"
#include "game/tutorial/narrative_tutorial.h"
#include "game/tutorial/pointers.h"
#include "game/world/bonus/bonus_level_observer.h"
#include "game/world/levels/mansion.h"
#include "game/world/rooms/mansion_room.h"
#include "game/world/town/shop.h"
#include "game/world/town/shop_keeper.h"
#include "game/world/town/town.h"

namespace game {
namespace {

constexpr float kKeeperVisitSeconds = 1.3f;

Object* TownGate() {
    return Mansion::instance ? Mansion::instance->gate.Get() : nullptr;
}

ShopKeeper& SoulKeeperInTown() {
    return *Town::instance->soulKeeper;
}

UIShopControllerSoulkeeper& SalePanel() {
    return *UIShopManager::instance->soulkeeperShop;
}

}  // namespace

REGISTER_COMPONENT(TutorialManager);

void SetTownGateShut(bool isShut) {
    if (Object* gate = TownGate()) gate->SetActive(isShut);
}

void TutorialManager::Describe(Fields& fields) {
    BIND_FIELDS(fields, worldArrowTemplate_, companionPanel_, soulBagPanel_, boostPanels_, healerTutorialPanel,
                helperTutorialPanel, img_helperTutorialImage, txt_helperTutorialName, rewardedBlackScreen_,
                tutorialPanel_, txt_tutorialText_, img_tutorialIcon_, appearPos_, dissapearPos_, noticeKinds_);
}

void TutorialManager::CreationStep() {
    if (!ClaimInstance(instance, this)) return;
    narrativeTutorial = GetComponentInChildren<NarrativeTutorial>();
    hand = GetComponentInChildren<Hand>();
    hand->GetObject().SetActive(false);
    worldArrow = worldArrowTemplate_.Instantiate();
    worldArrow->SetActive(false);
    NeedComponentInChildren<TargetPointer>().target = worldArrow;
}

void TutorialManager::FirstFrameStep() {
    shops_ = FindAllInScene<Shop>();
    StableSortBy(shops_, [](const Shop* shop) { return shop->tutorialOrder; });
    GamePlayManager::Instance->OnGameStart.Subscribe(this, [this] {
        if (!BonusLevelObserver::IsBackBonusLevel) Start(OfferStationAtFrameEnd());
    });
}

void TutorialManager::FrameStep() {
    // Gold cannot be earned in town, so the gate stays open for a player who cannot pay the pad that he is sent to.
    const ShopKeeper* keeper = shopTutorialActive ? currentInteractable.As<ShopKeeper>() : nullptr;
    if (!keeper || !keeper->shop || keeper->shop->IsOpen() || !Player::Instance) return;
    // Half of the one gold that a pad forgives is left for the rounding of its payments.
    const bool canPay = DataManager::Currency() + 0.5f >= keeper->shop->Cost();
    const MansionRoom* room = Player::Instance->currentMansionRoom;
    if (!canPay || (room && room->isSafeZone)) SetTownGateShut(canPay);
}

void TutorialManager::StartTutorial() {
    if (!SellSoul() && DataManager::CurrentLevel() == 0 && KillEnemy() && Town::instance) SellSoulPhase1(true);
}

Sequence TutorialManager::OfferStationAtFrameEnd() {
    co_await EndOfFrame();
    UnlockShopTutorial();
}

void TutorialManager::UnlockShopTutorial() {
    if (!AllDone() || shopTutorialActive || isTutorialActive) return;
    const float gold = DataManager::Currency();
    for (Shop* shop : shops_) {
        if (shop->isDefault || (shop->IsUnlocked() && shop->isUpgradeTutorialDone())) continue;
        if (shop->IsUnlocked()) {
            if (gold > shop->tutorialItemCost) shop->UpgradeItemTutorial1();
        } else if (gold > shop->tutorialItemCost + shop->Cost() || shop->tutorialOrder == 0) {
            shop->UnlockShopTutorial();
        }
        return;
    }
}

void TutorialManager::SellSoulPhase1(bool isGateClose) {
    ShopKeeper& keeper = SoulKeeperInTown();
    keeper.shop->SetIsUnlocked(true);
    keeper.shop->isDefault = true;
    keeper.shop->SetLock();
    if (isGateClose) SetTownGateShut(true);
    CameraMove(keeper.GetObject(), kKeeperVisitSeconds);
    PointAt(keeper.Position());
    keeper.OnShopKeeperOpen.Unsubscribe(this);
    keeper.OnShopKeeperOpen.Subscribe(this, &TutorialManager::SellSoulPhase2);
}

void TutorialManager::SellSoulPhase2(bool isOpen) {
    if (!isOpen) return SellSoulPhase1(true);
    // With an empty bag there is no sell button to wait for.
    if (DataManager::Soul() <= 0) return SellSoulPhase3();
    SalePanel().btn_exit->interactable = false;
    PointAt(SalePanel().btn_sellSoul);
    SalePanel().btn_sellSoul->OnClick.Subscribe(this, &TutorialManager::SellSoulPhase3);
}

void TutorialManager::SellSoulPhase3() {
    Button& exit = *SalePanel().btn_exit;
    SalePanel().btn_sellSoul->OnClick.Unsubscribe(this);
    PointAt(&exit);
    SetSellSoul(true);
    SetTownGateShut(false);
    if (!AllDone()) OnAllDone.Raise();
    SetAllDone(true);
    shopTutorialActive = false;
    exit.interactable = true;
    exit.OnClick.Subscribe(this, &TutorialManager::SellSoulPhase4);
}

void TutorialManager::SellSoulPhase4() {
    SalePanel().btn_exit->OnClick.Unsubscribe(this);
    SoulKeeperInTown().OnShopKeeperOpen.Unsubscribe(this);
    SetSoulSellable(true);
    hand->GetObject().SetActive(false);
    // The keeper heard this press first, and may have begun a station's step already.
    if (shopTutorialActive) return;
    isTutorialActive = false;
    UnlockShopTutorial();
}

void TutorialManager::Confine(ShopKeeper& keeper) {
    SetTownGateShut(true);
    shopTutorialActive = true;
    currentInteractable = &keeper;
    Town::instance->CheckUpdateAvailable(true);
}

bool TutorialManager::MayUse(const IInteractable* interactable) const {
    // Whoever is let out of town in the middle of a step must be able to sell souls and open chests.
    return !shopTutorialActive || currentInteractable == interactable || !TownGate() || !TownGate()->IsActive();
}

void TutorialManager::TargetPointerHandSwap(bool isTargetPointer) {
    worldArrow->SetActive(isTargetPointer);
    hand->GetObject().SetActive(!isTargetPointer);
}

void TutorialManager::PointAt(Vec3 place, float lift) {
    TargetPointerHandSwap(true);
    worldArrow->SetPosition(place);
    worldArrow->Child(0).SetLocalPosition(Vec3::Up() * lift);
}

void TutorialManager::PointAt(const Button* button) {
    TargetPointerHandSwap(false);
    hand->Move(button);
}

void TutorialManager::GuideTo(std::vector<Handle<Button>> buttons, Callback next) {
    StopGuiding();
    guidedButtons_ = std::move(buttons);
    PointAt(guidedButtons_.front());
    for (Button* button : guidedButtons_) {
        button->OnClick.Subscribe(this, [this, next] {
            StopGuiding();
            next();
        });
    }
    guiding_ = Start(WatchGuidedButtons());
}

Sequence TutorialManager::WatchGuidedButtons() {
    // Panels set their buttons up a frame after they open or sell, so the lock comes after that. It also waits for a
    // page that pauses the game, such as the settings or the tasks, which may have been opened in that frame: locked,
    // it could never be closed again.
    co_await NextFrame();
    co_await Until([] { return Time::Scale() > 0; });
    SetAllButtonsUsable(false);
    for (Button* button : guidedButtons_) button->interactable = true;

    co_await Until([this] {
        const bool isAtKeeper = GamePlayManager::Instance->currentState == GameState::Stop;
        const auto shown = std::ranges::find_if(guidedButtons_, [](Button* button) { return button->IsLive(); });
        if (shown != guidedButtons_.end()) hand->target = &(*shown)->GetObject();
        return !isAtKeeper || shown == guidedButtons_.end();
    });
    EndStep();
}

void TutorialManager::StopGuiding() {
    guiding_.Stop();
    for (Button* button : std::exchange(guidedButtons_, {})) button->OnClick.Unsubscribe(this);
}

void TutorialManager::EndStep() {
    StopGuiding();
    SetAllButtonsUsable(true);
    shopTutorialActive = isTutorialActive = false;
    hand->GetObject().SetActive(false);
    worldArrow->SetActive(false);
    SetTownGateShut(false);
}

void TutorialManager::SetAllButtonsUsable(bool areUsable) const {
    for (Button* button : UIManagerBase::Instance->GetComponentsInChildren<Button>(true))
        button->interactable = areUsable;
}

}  // namespace game
