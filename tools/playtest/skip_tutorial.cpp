/*
 * Marks the tutorial steps and shop openings as done by setting saved flags one by one to true.
 */
#include "tools/playtest/skip_tutorial.h"

#include "game/foundation/saves/saved.h"

namespace playtest {

void SkipTutorial() {
    using game::SavedFlag;
    for (const char* flag :
         {"KillEnemy", "SellSoul", "SoulSellable", "UnlockShopActive", "Teleport", "Companion", "SoulBagFull",
          "AllShopsUnlocked", "Healer", "Tutorial_All_Done", "IsHelperNarrativeDone", "IsHelperTutorialDone"}) {
        SavedFlag(flag).Set(true);
    }
    // Typed as std::string so that + can join it to a literal: "Magician" gives
    // "isUnlockedMagician".
    for (const std::string shop : {"Blacksmith", "Magician", "PetShop"}) {
        SavedFlag("isUnlocked" + shop).Set(true);
        SavedFlag("UpgradeTutorial_" + shop).Set(true);
    }
}

}  // namespace playtest
