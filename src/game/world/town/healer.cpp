/*
 * Switches one townsman between plain villager and working healer, and opens his panel when he is
 * visited. The first frame sets his look from the saved tutorial flag; OnGameStart then decides
 * whether he works, walks in for his introduction or stays as he is. Visits run through the shared
 * ShopKeeper code, with his speech bubble hidden until he is left.
 */
#include "game/world/town/healer.h"

#include "engine/navigation/nav_agent.h"
#include "engine/navigation/nav_surface.h"
#include "engine/physics/collider.h"
#include "game/combat/characters/player/player.h"
#include "game/foundation/game_play_manager.h"
#include "game/foundation/saves/data_manager.h"
#include "game/foundation/utilities/singleton.h"
#include "game/interface/overlays/ui_speech_bubble.h"
#include "game/interface/shops/ui_controller_healer.h"
#include "game/interface/shops/ui_shop_manager.h"
#include "game/tutorial/introductions.h"
#include "game/tutorial/tutorial_manager.h"
#include "game/world/bonus/bonus_level_observer.h"
#include "game/world/town/shop_keeper.h"

namespace game {

REGISTER_COMPONENT(Healer);

void Healer::Describe(Fields& fields) {
    ShopKeeper::Describe(fields);
    BIND_FIELDS(fields, shopParticle, healerObj, villagerObj, minLevel);
}

void Healer::CreationStep() {
    ShopKeeper::CreationStep();
    helperAgent = GetComponentInChildren<NavAgent>(true);
    helperAgent->SetEnabled(false);
    navMeshObstacle = GetComponent<NavObstacle>();
    speechBubble = GetComponentInChildren<UISpeechBubble>(true);
    collider = GetComponent<Collider>();
    ClaimInstance(instance, this);
}

void Healer::FirstFrameStep() {
    SetInPractice(TutorialManager::HealerTutorial());
    // Has to follow SetInPractice, which turns the bubble on for a working healer. It stays hidden
    // until the game starts.
    speechBubble->GetObject().SetActive(false);
    GamePlayManager::Instance->OnGameStart.Subscribe(this, &Healer::OnGameStart);
}

void Healer::SetInPractice(bool isInPractice) {
    healerObj->SetActive(isInPractice);
    villagerObj->SetActive(!isInPractice);
    collider->SetEnabled(isInPractice);
    speechBubble->GetObject().SetActive(isInPractice);
}

void Healer::OnGameStart() {
    if (UIShopManager::instance) controllerHealer = UIShopManager::instance->healerShop;
    // CurrentLevel counts from 0, minLevel from 1. With minLevel 3 and the flag not set, a current
    // level of 1 leaves him a villager, 2 starts the introduction and 3 puts him to work. The
    // introduction needs an exact match, so minLevel has to be a whole number.
    const float level = float(DataManager::CurrentLevel() + 1);
    if (TutorialManager::HealerTutorial() || level > minLevel) {
        TutorialManager::SetHealerTutorial(true);
        SetInPractice(true);
        speechBubble->SetText("npc_healer_name");
    } else if (level == minLevel && !BonusLevelObserver::IsBackBonusLevel) {
        // After a return from the bonus level neither branch runs, and he stays as the first frame
        // left him.
        NeedComponent<HealerIntroduction>().HealerTutorialWalk();
    }
}

void Healer::Interact(Player& visitor) {
    ShopKeeper::Interact(visitor);
    speechBubble->GetObject().SetActive(false);
    UIShopManager::instance->OpenHealer(true);
}

void Healer::Exit() {
    ShopKeeper::Exit();
    speechBubble->GetObject().SetActive(true);
    UIShopManager::instance->OpenHealer(false);
}

void Healer::SetWarning(bool isWarning) {
    speechBubble->SetText("npc_healer_name", isWarning);
}

}  // namespace game
