/*
 * Fills in the widgets that both kinds of goal row share and plays the sound and payment of a
 * claim. Derived rows supply the numbers through Show and decide in Claim when to call Pay.
 */
#include "game/meta/goals/ui_goal_row.h"

#include "engine/ui/widgets.h"
#include "game/foundation/audio/sound_holder.h"
#include "game/foundation/text/number_format.h"
#include "game/meta/goals/goal.h"
#include "game/meta/goals/ui_task_controller.h"
#include "game/meta/prizes/ui_prize_gold.h"

namespace game {

void UIGoalRow::Describe(Fields& fields) {
    BIND_FIELDS(fields, img_icon, img_progress, txt_header, txt_prize, txt_progress, btn_claim, btn_disable);
}

void UIGoalRow::CreationStep() {
    // Claim is virtual, so a click reaches the derived row's version.
    btn_claim->OnClick.Subscribe(this, &UIGoalRow::Claim);
}

void UIGoalRow::Show(const Goal& goal, float count, float target, float prize) const {
    img_icon->sprite = goal.GetIcon();
    txt_header->text = goal.GetText();
    txt_prize->text = KiloFormat(prize);
    // A count of 3 with a target of 12 fills a quarter of the bar.
    img_progress->fillAmount = InverseLerp(0, target, count);
    txt_progress->text = KiloFormat(count) + "/" + KiloFormat(target);
    // The goal is asked directly, so the button does not depend on isTaskDone being up to date.
    btn_claim->GetObject().SetActive(goal.CheckTask());
    btn_disable->SetActive(!goal.CheckTask());
}

void UIGoalRow::Pay(float prize) const {
    PlayOnce(UITaskController::instance->ClaimSound);
    UIPrizeGold::PayClaimed(prize, GetObject());
}

}  // namespace game
