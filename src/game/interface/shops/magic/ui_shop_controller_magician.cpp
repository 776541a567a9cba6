/*
 * Builds a row for each catalogue skill whose element has a tab, and keeps the slots, the skills'
 * selected flags and the rows' buttons in agreement. CreationStep has to come first, since
 * FirstFrameStep looks up the rows made there to refill the slots with the skills already marked
 * as selected. Later a row's OnSkillSelect leads to SelectSkill, which picks a slot through
 * GetSelectedSkillIndex and swaps its skill. The open tab decides which group of rows is scrolled.
 */
#include "game/interface/shops/magic/ui_shop_controller_magician.h"

#include "game/foundation/game_play_manager.h"
#include "game/foundation/text/localization.h"
#include "game/interface/shops/magic/ui_selected_skill_background.h"

namespace game {

REGISTER_COMPONENT(UIMagicShopTab);
REGISTER_COMPONENT(UIShopControllerMagician);

namespace {

constexpr float kFlyingIconScale = 1.3f;

bool IsEmpty(const UISelectedSkillBackground* slot) {
    return !slot->selectedSkill;
}

}  // namespace

void UIMagicShopTab::Describe(Fields& fields) {
    ShopTab::Describe(fields);
    BIND_FIELDS(fields, skillType);
}

void UIMagicShopTab::FirstFrameStep() {
    // The key is spelt with a dotless i.
    tabNameText->text = Localize(Concat("shop_magic_category_uı_", int(skillType) + 1));
}

void UIShopControllerMagician::Describe(Fields& fields) {
    UIShopController::Describe(fields);
    BIND_FIELDS(fields, skillContentUI, magicShopTabs, scrollRect, selectedSkillsBackgrounds, flyingIcon_);
}

void UIShopControllerMagician::CreationStep() {
    for (SkillScriptable* skill : GamePlayManager::Instance->SkillScriptables) {
        const UIMagicShopTab* tab = TabOf(skill->skillType);
        // A skill whose element has no tab gets no row. SetButtons relies on this, as it uses the
        // result of TabOf without a null check.
        if (!tab) continue;
        UIShopContentMagician& row = *skillContentUI.Instantiate(tab->contentGroup);
        row.SetData(*skill);
        row.OnSkillSelect.Subscribe(this, &UIShopControllerMagician::SelectSkill);
    }
    UIShopController::CreationStep();
}

void UIShopControllerMagician::FirstFrameStep() {
    for (UISelectedSkillBackground* slot : selectedSkillsBackgrounds) slot->Init(*this);
    for (const SkillScriptable* skill : GamePlayManager::Instance->SkillScriptables) {
        UIShopContentMagician* row = skill->IsSelected() ? GetSkillContent(skill) : nullptr;
        if (row) selectedSkillsBackgrounds.at(GetSelectedSkillIndex())->SetSkill(*row);
    }
    for (const Handle<UIMagicShopTab>& tab : magicShopTabs) {
        tab->btn_tab->OnClick.Subscribe(this, [this, tab] { OpenTab(*tab); });
    }
    OpenTab(*magicShopTabs.at(0));
    SetButtons();
}

UIMagicShopTab* UIShopControllerMagician::TabOf(SkillType element) const {
    for (UIMagicShopTab* tab : magicShopTabs) {
        if (tab->skillType == element) return tab;
    }
    return nullptr;
}

UIShopContentMagician* UIShopControllerMagician::GetSkillContent(const SkillScriptable* skill) const {
    for (const Handle<UIShopContent>& content : shopContents) {
        UIShopContentMagician* row = content.As<UIShopContentMagician>();
        if (row->skillScriptable == skill) return row;
    }
    return nullptr;
}

void UIShopControllerMagician::Open(bool isOpen) {
    UIShopController::Open(isOpen);
    if (!isOpen) return;
    // A skill's damage follows the sword, which may be a better one by now.
    for (UIShopContent* row : shopContents) row->SetInfo();
}

void UIShopControllerMagician::SetButtons() {
    UIShopController::SetButtons();
    // The warnings are all cleared before one is set, so a single row on offer is enough to light
    // its tab and later rows cannot switch it off again.
    for (UIMagicShopTab* tab : magicShopTabs) tab->SetWarning(false);
    for (const Handle<UIShopContent>& content : shopContents) {
        const UIShopContentMagician* row = content.As<UIShopContentMagician>();
        if (row->isUpgrade) TabOf(row->skillScriptable->skillType)->SetWarning(true);
    }
}

void UIShopControllerMagician::OpenTab(UIMagicShopTab& tab) {
    for (UIMagicShopTab* each : magicShopTabs) each->SetSelected(each == &tab);
    selectedMagicShopTab = &tab;
    scrollRect->content = tab.contentGroup;
}

// Also moves the turn on, so a call counts as taking the slot. With three slots of which the
// second is empty it returns 1 and leaves the turn at 2; if all are full on the next call, it
// returns 2 and the turn wraps to 0.
int UIShopControllerMagician::GetSelectedSkillIndex() {
    const auto& slots = selectedSkillsBackgrounds;
    const auto empty = std::ranges::find_if(slots, IsEmpty);
    const int index = empty == slots.end() ? nextSkillBackgroundToSet : int(empty - slots.begin());
    nextSkillBackgroundToSet = (index + 1) % int(slots.size());
    return index;
}

void UIShopControllerMagician::SelectSkill(UIShopContentMagician& row, bool isSelect) {
    UISelectedSkillBackground& slot = *selectedSkillsBackgrounds.at(GetSelectedSkillIndex());
    if (!isSelect && !IsEmpty(&slot)) return;
    // The outgoing skill is deselected before the new one is selected, so a skill put back into
    // the slot it already holds ends up selected.
    if (slot.selectedSkill) slot.selectedSkill->SetIsSelected(false);
    row.skillScriptable->SetIsSelected(true);
    FlyIcon(*row.icon, slot.GetObject());
    // Both flags are settled by now, so the outgoing row and the new one refresh from the final
    // state. The outgoing row is read from the slot before SetSkill hands it the new one.
    if (slot.ShopContentMagician) slot.ShopContentMagician->SetButtons();
    row.SetButtons();
    slot.SetSkill(row);
}

void UIShopControllerMagician::FlyIcon(const Image& from, const Object& to) {
    constexpr float kSeconds = UISelectedSkillBackground::kArrivalSeconds;
    Image& picture = *flyingIcon_.Instantiate(&GetObject());
    picture.sprite = from.sprite;
    const Handle<Object> flier = &picture.GetObject();
    SetScreenPosition(*flier, ScreenCentre(from.GetObject()));
    tween::Scale(*flier, kFlyingIconScale, kSeconds);
    // The handle is captured by value because the local is gone by the time the flight ends.
    tween::MoveOnScreen(*flier, ScreenCentre(to), kSeconds).OnComplete(this, [flier] { Destroy(flier); });
}

void UIShopControllerMagician::UpdateSpecificContent(const SkillScriptable& skill) {
    if (UIShopContentMagician* row = GetSkillContent(&skill)) row->SetButtons();
    RebuildPlayerSkills();
}

}  // namespace game
