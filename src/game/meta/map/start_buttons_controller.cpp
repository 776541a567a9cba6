#include "game/meta/map/start_buttons_controller.h"

#include "engine/ui/button.h"
#include "game/foundation/saves/data_manager.h"
#include "game/foundation/saves/saved.h"
#include "game/meta/meta_data.h"
#include "game/meta/panels/meta_reward_button_controller.h"
#include "game/services/krv_ad_manager.h"
#include "game/services/krv_analysis.h"
#include "game/services/upl_event_const_table.h"
#include "game/tutorial/meta_tutorials.h"

namespace game {
namespace {

const SavedFlag kTutorialDone("IsBoosStartTutorialDone");

void LockAllButtons() {
    for (Button* button : FindAllInScene<Button>()) button->interactable = false;
}

}  // namespace

REGISTER_COMPONENT(StartButtonsController);

bool StartButtonsController::IsBoosStartTutorialDone() {
    return kTutorialDone.Get();
}
void StartButtonsController::SetIsBoosStartTutorialDone(bool isDone) {
    kTutorialDone.Set(isDone);
}

void StartButtonsController::Describe(Fields& fields) {
    BIND_FIELDS(fields, btn_start, btn_start_ad, img_ad);
}

void StartButtonsController::FirstFrameStep() {
    if (DataManager::CurrentLevel() == 0) {
        if (IsBoosStartTutorialDone()) {
            btn_start_ad->GetObject().SetActive(false);
        } else {
            BoostTutorial();
        }
    }
    btn_start->OnClick.Subscribe(this, &StartButtonsController::OnClickStart);
    btn_start_ad->OnClick.Subscribe(this, &StartButtonsController::OnClickStartWithAd);
    MetaData::IsLevelDone = false;
}

void StartButtonsController::BoostTutorial() {
    img_ad->SetActive(false);
    MetaTutorialManager::instance->GuideTo(*btn_start_ad);
    btn_start_ad->GetObject().SetActive(true);
    btn_start_ad->NeedComponent<MetaRewardButtonController>().SetEnabled(false);
    btn_start_ad->interactable = true;
    btn_start_ad->OnClick.Subscribe(this, [] { SetIsBoosStartTutorialDone(true); });
    isAdDisable = true;
}

void StartButtonsController::OnClickStart() {
    btn_start_ad->GetObject().SetActive(false);
    LockAllButtons();
    KRVAnalysis::LogEvent(UplEventConstTable::map_ui_select_in.Format(DataManager::CurrentLevel()));
    LoadNextScene();
}

void StartButtonsController::OnClickStartWithAd() {
    btn_start_ad->GetObject().SetActive(false);
    if (isAdDisable) return StartWithAd();

    KRVAnalysis::LogEvent(UplEventConstTable::map_ui_attack_upgrade);
    const auto startIfWatched = [self = Handle(this)](bool isWatched) {
        if (isWatched && self) self->StartWithAd();
    };
    KRVAdManager::Instance->ShowRewardVideo(startIfWatched, std::string("start_level_with_ad"));
}

void StartButtonsController::StartWithAd() {
    MetaData::IsBoostedStart = true;
    MetaData::IsBoostedStartHealthTaken = false;
    LockAllButtons();
    LoadNextScene();
}

void StartButtonsController::StartAdFailed() {
    LockAllButtons();
    After(1, [this] { LoadNextScene(); });
}

void StartButtonsController::LoadNextScene() {
    KRVAnalysis::LogLevelStart(DataManager::CurrentLevel() + 1);
    LoadScene("GameScene");
}

}  // namespace game
