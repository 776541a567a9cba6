#include "game/foundation/startup/loading_manager.h"

#include "game/foundation/saves/data_manager.h"
#include "game/services/krv_ad_manager.h"
#include "game/services/krv_analysis.h"
#include "game/services/upl_event_const_table.h"
#include "game/tutorial/tutorial_manager.h"

namespace game {
namespace {

constexpr float kMostGoldFromOldSaves = 1000;

// A save from before the economy was rebalanced keeps only so much gold. Every save is looked at once, so that what a
// newer one earns later is safe.
void CapGoldOnce() {
    if (DataManager::IsMoneyFixed1_8()) return;
    if (DataManager::Currency() > kMostGoldFromOldSaves) DataManager::SetCurrency(kMostGoldFromOldSaves);
    DataManager::SetIsMoneyFixed1_8(true);
}

}  // namespace

REGISTER_COMPONENT(LoadingManager);

void LoadingManager::FirstFrameStep() {
    CapGoldOnce();
    Start(LoadNextScene());
}

Sequence LoadingManager::LoadNextScene() {
    co_await NextFrame();
    const auto load = LoadSceneInBackground(TutorialManager::KillEnemy() ? "MetaScene" : "GameScene");
    LogInfo("AsyncOperation");
    KRVAnalysis::LogEvent(UplEventConstTable::onGameloadComp);
    KRVAdManager::ShowBanner();

    // Building the scene is the longest step, so the bar is drawn full before it.
    load->allowActivation = false;
    while (fillBar->fillAmount < 1) {
        fillBar->fillAmount = Clamp01(load->progress / SceneLoad::kReady);
        co_await NextFrame();
    }
    load->allowActivation = true;
}

}  // namespace game
