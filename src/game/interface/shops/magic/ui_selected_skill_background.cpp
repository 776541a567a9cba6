/*
 * Holds one chosen skill, showing its picture after a short delay and restoring the empty look on
 * cancel. Init has to come before the first CancelSkill that finds a skill, because that reports
 * to the controller.
 */
#include "game/interface/shops/magic/ui_selected_skill_background.h"

#include "game/interface/shops/magic/ui_shop_controller_magician.h"
#include "game/interface/shops/ui_shop_manager.h"

namespace game {

REGISTER_COMPONENT(UISelectedSkillBackground);

namespace {

constexpr float kPunch = 0.25f, kPunchSeconds = 0.2f;

}  // namespace

void UISelectedSkillBackground::Describe(Fields& fields) {
    BIND_FIELDS(fields, btn_exit, img);
}

void UISelectedSkillBackground::CreationStep() {
    // Remembers the empty picture before any skill can replace it.
    defaultImage_ = img->sprite;
    btn_exit->GetObject().SetActive(false);
    btn_exit->OnClick.Subscribe(this, &UISelectedSkillBackground::CancelSkill);
}

void UISelectedSkillBackground::Init(UIShopControllerMagician& controller) {
    shopControllerMagician_ = &controller;
}

void UISelectedSkillBackground::SetSkill(UIShopContentMagician& row) {
    ShopContentMagician = &row;
    selectedSkill = row.skillScriptable;
    After(kArrivalSeconds, [this] {
        img->sprite = selectedSkill->image;
        btn_exit->GetObject().SetActive(true);
    });
    // Finishes a punch still running, so that the new one starts from the normal scale.
    tween::Complete(GetObject());
    tween::PunchScale(GetObject(), Vec3::One() * kPunch, kPunchSeconds).SetDelay(kArrivalSeconds).SetUnscaled();
}

void UISelectedSkillBackground::CancelSkill() {
    if (!selectedSkill) return;
    // Drops a picture still waiting to arrive; it would otherwise appear in the emptied slot and
    // read a null skill.
    StopSequences();
    // The flag is cleared before the row is updated, as the row picks its buttons by it.
    selectedSkill->SetIsSelected(false);
    shopControllerMagician_->UpdateSpecificContent(*selectedSkill);
    UIShopManager::PlayCloseSound();
    img->sprite = defaultImage_;
    btn_exit->GetObject().SetActive(false);
    selectedSkill = nullptr;
}

}  // namespace game
