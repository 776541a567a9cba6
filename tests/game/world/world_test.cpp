#include "game/world/world_test.h"
namespace game {


WorldTest::WorldTest() {
    for (const char* flag : {"KillEnemy", "SellSoul", "Tutorial_All_Done", "SoulSellable", "UnlockShopActive", "Companion", "SoulBagFull",
                             "AllShopsUnlocked", "Healer", "IsHelperTutorialDone", "IsHelperNarrativeDone"}) {
        SavedFlag(flag).Set(true);
    }
}

WorldTest::~WorldTest() {
    BonusLevelObserver::IsGoBonusLevel = BonusLevelObserver::IsBackBonusLevel = false;
}

void WorldTest::EnterLevel(int level) {
    DataManager::SetCurrentLevel(level);
    BossReviewManager::SetIsReviewBefore(true);
    RewardedManager::SetIsVendorBefore(true);
    for (const char* station : {"Blacksmith", "Magician", "PetShop"}) SavedFlag(Concat("UpgradeTutorial_", station)).Set(true);
    Launch("GameScene");
    StepSeconds(1.5f);
    Player::Instance->healthSystemBase->isImmune = true;
}

MansionRoom& WorldTest::Room(std::string_view name) {
    return *Handle(Mansion::instance->GetObject().Find(name))->GetComponent<MansionRoom>();
}

void WorldTest::ClearRoom(MansionRoom& room) {
    const auto sweep = [&room] {
        for (const Handle<EnemyBase>& enemy : std::vector(room.characters)) {
            enemy->healthSystemBase->Death(nullptr, 1, nullptr);
        }
        return room.isRoomClear();
    };
    EXPECT_TRUE(StepUntil(sweep, 10)) << room.roomName;
}

void WorldTest::PutPlayerAt(Vec3 position) {
    Player::Instance->playerAgent->agent->Warp(position);
    Step(2);
}

void WorldTest::KillPlayer() {
    Player::Instance->healthSystemBase->isImmune = false;
    Player::Instance->healthSystemBase->Hit(nullptr, Vec3::Zero(), 1e9f, nullptr);
    Step();
}

void WorldTest::TakeAllBoosts() {
    for (const auto& button : RewardedManager::instance->rewardButtons) button->SetTaken();
}

}  // namespace game
