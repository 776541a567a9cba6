/*
 * Redraws the soul bag's fill, numbers and icon from the saved data, once on the first frame and
 * then at every change of the souls or of the capacity level. The same pass decides whether the
 * bag is full, which drives both the warning and the tutorial's lesson.
 */
#include "game/interface/hud/ui_soul_bar.h"

#include "game/foundation/data/remote_data.h"
#include "game/foundation/game_play_manager.h"
#include "game/foundation/saves/data_manager.h"
#include "game/foundation/text/localization.h"
#include "game/foundation/text/number_format.h"
#include "game/interface/rewards/rewarded_manager.h"
#include "game/tutorial/tutorial_manager.h"

namespace game {

void UISoulBar::Describe(Fields& fields) {
    BIND_FIELDS(fields, bar_value, txt_value, txt_soul, txt_full, soulIcon_normal, soulIcon_rewarded);
}

void UISoulBar::FirstFrameStep() {
    SetBarFill();
    DataManager::OnSoulUpdate.Subscribe(this, &UISoulBar::SetBarFill);
    DataManager::OnSoulCapacityLevelUpdate.Subscribe(this, &UISoulBar::SetBarFill);
}

void UISoulBar::SetBarFill() {
    // The last souls are banked while the scene is taken down, which is no time for a lesson.
    if (IsSceneEnding()) return;
    const float souls = DataManager::Soul(), capacity = Balance().GetSoulCapacity(DataManager::SoulCapacityLevel());
    bar_value->fillAmount = InverseLerp(0, capacity, souls);
    txt_value->text = RewardedManager::unlimitedSoul
                          ? Localize("soulbar_ui_3")
                          : KiloFormatWithoutDot(souls) + "/" + KiloFormatWithoutDot(capacity);
    soulIcon_rewarded->SetActive(RewardedManager::isExtraSoulEarning);
    soulIcon_normal->SetActive(!RewardedManager::isExtraSoulEarning);

    // With unlimited souls the bag never counts as full, however many it holds, so neither the
    // warning nor the lesson appears.
    const bool isFull = souls >= capacity && !RewardedManager::unlimitedSoul;
    TutorialManager* tutorial = TutorialManager::instance;
    if (isFull && tutorial && !tutorial->SoulBagFull() && TutorialManager::AllDone() &&
        !RemoteData::IS_SHORTER_LEVEL_ACTIVE) {
        tutorial->SoulBagFullPhase();
    }
    Full(isFull);
}

// Returns early while the state is unchanged, as each change of the souls leads here and would
// otherwise start the pulse afresh.
void UISoulBar::Full(bool isFull) {
    if (isFull == isFullWarningOpen) return;
    isFullWarningOpen = isFull;
    txt_soul->GetObject().SetActive(!isFull);
    Object& warning = txt_full->GetObject();
    warning.SetActive(isFull);
    // The old pulse goes before the scale is reset, or it would go on writing its own scale over
    // the 1.
    tween::Kill(warning);
    warning.SetLocalScale(1);
    if (isFull) tween::Scale(warning, 1.2f, 1).SetYoyo(Tween::kForever);
}

REGISTER_COMPONENT(UISoulBar);

}  // namespace game
