// The tutorial's director, which leads a new player until every station of the town has been tried once. It keeps the
// saved flags of how far he has come, and the switches with which a running step restricts him. One for the level
// scene; its object is the tutorial layer of the interface.
#pragma once

#include "game/prelude.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace game {

class Hand;
class IInteractable;
struct NoticeKinds;
class NarrativeTutorial;
class RewardButton;
class Shop;
class ShopKeeper;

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

// A card that explains something, on a layer that covers the screen.
struct TutorialPanel {
    void Describe(Fields& fields) { BIND_FIELDS(fields, panel, info); }
    // The card grows in, in half a second.
    Tween Show() const;
    void Hide() const;

    Handle<Object> panel, info;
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

    void Describe(Fields& fields) override;
    void CreationStep() override;
    void FirstFrameStep() override;
    void FrameStep() override;

    // On the level's first playable frame.
    void StartTutorial();
    // Offers the next station's step, unless a step is running.
    void UnlockShopTutorial();
    // The guided sale of souls: to the keeper, to his sell button, to his exit button, done.
    void SellSoulPhase1(bool isGateClose);
    void SellSoulPhase2(bool isOpen);
    void SellSoulPhase3();
    void SellSoulPhase4();

    // What the steps in town are made of.
    // Shuts the gate, and leaves only this keeper usable.
    void Confine(ShopKeeper& keeper);
    bool MayUse(const IInteractable* interactable) const;
    // Shows the world arrow (true) or the hand, never both.
    void TargetPointerHandSwap(bool isTargetPointer);
    // `lift` raises the arrow over whatever floats there.
    void PointAt(Vec3 place, float lift = 0);
    void PointAt(const Button* button);
    // Puts the hand on the first button and, from the next frame on, leaves only these usable. `next` runs when one is
    // pressed. Should none be shown any more, nothing could end the step, so it is given up with `EndStep`.
    void GuideTo(std::vector<Handle<Button>> buttons, Callback next);
    // Lifts every restriction and puts the pointers away.
    void EndStep();

    // Holds the player while the camera visits `target`, which may go away meanwhile. To be started on any component.
    static Sequence CameraMoveCoroutine(Handle<Object> target, float wait, Callback onComplete);
    // The same on the scene's runner, so that not even the player's death cuts it short.
    static void CameraMove(Object& target, float wait, Callback onComplete = {});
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

    Handle<Hand> hand;
    Handle<Object> worldArrow;
    Handle<NarrativeTutorial> narrativeTutorial;
    TutorialPanel healerTutorialPanel, helperTutorialPanel;
    Handle<Image> img_helperTutorialImage;
    Handle<Text> txt_helperTutorialName;

    bool isTutorialActive = false;
    // While this is on, only `currentInteractable` can be used.
    bool shopTutorialActive = false;
    Handle<IInteractable> currentInteractable;
    // While this is on, only the boost of `tutorialRewardType` can be used.
    bool rewardedTutorialActive = false;
    RewardType tutorialRewardType{};

private:
    Sequence OfferStationAtFrameEnd();
    Sequence WatchGuidedButtons();
    void StopGuiding();
    void SetAllButtonsUsable(bool areUsable) const;

    Sequence ShowCompanionPanel();
    Sequence ShowBagPanel();
    Sequence ShowBoostPanel(RewardType type, Callback onComplete);

    // In the order of their steps.
    std::vector<Handle<Shop>> shops_;
    std::vector<Handle<Button>> guidedButtons_;
    SequenceHandle guiding_, bagPanel_;

    Template<> worldArrowTemplate_;
    TutorialPanel companionPanel_, soulBagPanel_;
    // In the order of RewardType.
    std::array<TutorialPanel, 4> boostPanels_;
    Handle<Object> rewardedBlackScreen_;
    // Held from the boost button's lesson until the button is used.
    Pause boostButtonPause_;
    Handle<Object> tutorialPanel_, appearPos_, dissapearPos_;
    Handle<Text> txt_tutorialText_;
    Handle<Image> img_tutorialIcon_;
    Asset<NoticeKinds> noticeKinds_;
};

// Shows or hides the gate that keeps the player in town, on a map that has one.
void SetTownGateShut(bool isShut);

}  // namespace game
