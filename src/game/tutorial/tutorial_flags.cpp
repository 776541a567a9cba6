// The saved flags of the tutorial's director.
#include "game/foundation/saves/saved.h"
#include "game/tutorial/tutorial_manager.h"

namespace game {
namespace {

// Builds the accessor anew on each call, with the enumerator's name as the key:
// TutorialPhase::Teleport is stored under "Teleport". Renaming an enumerator therefore makes
// progress in existing saves read as not yet done.
SavedFlag Flag(TutorialPhase phase) {
    return SavedFlag(std::string(EnumName(phase)));
}

}  // namespace

bool TutorialManager::KillEnemy() {
    return Flag(TutorialPhase::KillEnemy).Get();
}

void TutorialManager::SetKillEnemy(bool isDone) {
    Flag(TutorialPhase::KillEnemy).Set(isDone);
}

bool TutorialManager::SellSoul() {
    return Flag(TutorialPhase::SellSoul).Get();
}

void TutorialManager::SetSellSoul(bool isDone) {
    Flag(TutorialPhase::SellSoul).Set(isDone);
}

// The key is "UnlockShopActive", which differs from the method's name.
bool TutorialManager::UnlockShop() {
    return Flag(TutorialPhase::UnlockShopActive).Get();
}

void TutorialManager::SetUnlockShop(bool isDone) {
    Flag(TutorialPhase::UnlockShopActive).Set(isDone);
}

bool TutorialManager::Teleport() {
    return Flag(TutorialPhase::Teleport).Get();
}

void TutorialManager::SetTeleport(bool isDone) {
    Flag(TutorialPhase::Teleport).Set(isDone);
}

bool TutorialManager::Companion() {
    return Flag(TutorialPhase::Companion).Get();
}

void TutorialManager::SetCompanion(bool isDone) {
    Flag(TutorialPhase::Companion).Set(isDone);
}

// Tells that the full bag's panel has been started once, not that the bag is full now.
bool TutorialManager::SoulBagFull() {
    return Flag(TutorialPhase::SoulBagFull).Get();
}

void TutorialManager::SetSoulBagFull(bool isDone) {
    Flag(TutorialPhase::SoulBagFull).Set(isDone);
}

bool TutorialManager::AllShopsUnlocked() {
    return Flag(TutorialPhase::AllShopsUnlocked).Get();
}

void TutorialManager::SetAllShopsUnlocked(bool isDone) {
    Flag(TutorialPhase::AllShopsUnlocked).Set(isDone);
}

bool TutorialManager::HealerTutorial() {
    return Flag(TutorialPhase::Healer).Get();
}

void TutorialManager::SetHealerTutorial(bool isDone) {
    Flag(TutorialPhase::Healer).Set(isDone);
}

// This key is a literal outside TutorialPhase, so it has to stay distinct from the enumerators'
// names. UnlockShopTutorial offers no station until it is set, which SellSoulPhase3 does.
bool TutorialManager::AllDone() {
    return SavedFlag("Tutorial_All_Done").Get();
}

void TutorialManager::SetAllDone(bool isDone) {
    SavedFlag("Tutorial_All_Done").Set(isDone);
}

// Set one step later than AllDone: SellSoulPhase4 sets it when the sale panel's exit button is
// pressed.
bool TutorialManager::SoulSellable() {
    return SavedFlag("SoulSellable").Get();
}

void TutorialManager::SetSoulSellable(bool isDone) {
    SavedFlag("SoulSellable").Set(isDone);
}

bool TutorialManager::GemTutorialAllDone() {
    return SavedFlag("Gem_Tutorial_All_Done").Get();
}

void TutorialManager::SetGemTutorialAllDone(bool isDone) {
    SavedFlag("Gem_Tutorial_All_Done").Set(isDone);
}

}  // namespace game
