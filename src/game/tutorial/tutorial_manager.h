// The tutorial's director, which leads a new player until every station of the town has been tried once. It keeps the
// saved flags of how far he has come, and the switches with which a running step restricts him. One for the level
// scene; its object is the tutorial layer of the interface.
#pragma once

#include "game/prelude.h"

namespace game {

class IInteractable;
class NarrativeTutorial;
class RewardButton;

enum class RewardType;

// Each name is also a saved key.
enum class TutorialPhase {
    KillEnemy,
    SellSoul,
    UnlockShopActive,
    Teleport,
    Companion,
    SoulBagFull,
    AllShopsUnlocked,
    Healer
};

class TutorialManager : public Component {
public:
    static inline Handle<TutorialManager> instance;

    // A flag is never cleared once it is set.
    static bool KillEnemy();
    static void SetKillEnemy(bool isDone);
    static bool SellSoul();
    static void SetSellSoul(bool isDone);
    static bool UnlockShop();
    static void SetUnlockShop(bool isDone);
    static bool Teleport();
    static void SetTeleport(bool isDone);
    static bool Companion();
    static void SetCompanion(bool isDone);
    static bool SoulBagFull();
    static void SetSoulBagFull(bool isDone);
    static bool AllShopsUnlocked();
    static void SetAllShopsUnlocked(bool isDone);
    static bool HealerTutorial();
    static void SetHealerTutorial(bool isDone);
    static bool AllDone();
    static void SetAllDone(bool isDone);
    static bool SoulSellable();
    static void SetSoulSellable(bool isDone);
    static bool GemTutorialAllDone();
    static void SetGemTutorialAllDone(bool isDone);

    // On the level's first playable frame.
    void StartTutorial();
    // Offers the next station's step, unless a step is running.
    void UnlockShopTutorial();
    // Shows the world arrow (true) or the hand, never both.
    void TargetPointerHandSwap(bool isTargetPointer);
    // Holds the player while the camera visits `target`, which may go away meanwhile. To be started on any component.
    static Sequence CameraMoveCoroutine(Handle<Object> target, float wait, Callback onComplete);
    // Slides a line of text in for `waitTime` seconds.
    void SetTutorialText(const std::string& locaKey, float waitTime);
    // The panels that greet the first pet and the first full bag.
    void CompanionPhase();
    void SoulBagFullPhase();
    // Explains a boost; and then has the player use its button.
    void RewardedTutorial(RewardType type, Callback onComplete);
    void RewardedTutorial2(RewardButton& rewardButton, Callback onComplete);

    // The first guided sale is complete.
    Event<> OnAllDone;

    Handle<Object> worldArrow;
    Handle<NarrativeTutorial> narrativeTutorial;
    bool isTutorialActive = false;
    // While this is on, only `currentInteractable` can be used.
    bool shopTutorialActive = false;
    Handle<IInteractable> currentInteractable;
    // While this is on, only the boost of `tutorialRewardType` can be used.
    bool rewardedTutorialActive = false;
    RewardType tutorialRewardType{};
};

}  // namespace game
