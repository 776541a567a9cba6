/*
 * Switches the screens of the map by closing the gathered panels and then opening, by type, those
 * that the chosen screen needs. A `SlideButton` reaches `Show` through the shared instance. The
 * panels are gathered in the first frame step, so before that `Show` has nothing to close or open.
 */
#include "game/meta/panels/slide_manager.h"

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/side_menu.h"
#include "game/foundation/utilities/singleton.h"

namespace game {

using enum SliderType;

REGISTER_COMPONENT(MetaUIMovable);
REGISTER_COMPONENT(SlideManager);
REGISTER_COMPONENT(SlideButton);

void MetaUIMovable::Describe(Fields& fields) {
    BIND_FIELDS(fields, TypeOfSlider, IsBlockCanvas, IsIntectable);
    if (!GetComponent<SideMenu>() || !GetComponent<CanvasGroup>()) fields.Fail("needs a SideMenu and a CanvasGroup");
}

void MetaUIMovable::CreationStep() {
    // Calling the method that matches the starting state also brings the touch flags of the
    // CanvasGroup into line with the SideMenu.
    NeedComponent<SideMenu>().IsOpen() ? Open() : Close();
}

void MetaUIMovable::Open() {
    CanvasGroup& group = NeedComponent<CanvasGroup>();
    // Opening only ever raises these flags. A panel that has an option off keeps the false that
    // `Close` left there.
    if (IsBlockCanvas) group.blocksTouches = true;
    if (IsIntectable) group.interactable = true;
    NeedComponent<SideMenu>().Open();
}

void MetaUIMovable::Close() {
    CanvasGroup& group = NeedComponent<CanvasGroup>();
    group.blocksTouches = group.interactable = false;
    NeedComponent<SideMenu>().Close();
}

void SlideManager::CreationStep() {
    ClaimInstance(Instance, this, Duplicate::RemoveComponent);
}

void SlideManager::FirstFrameStep() {
    movables_ = FindAllInScene<MetaUIMovable>();
}

void SlideManager::Show(MetaScreen screen) {
    // Closing has to come first: Home and IslandSelect share the level label, which would end up
    // closed the other way round.
    CloseAllUI();
    switch (screen) {
        case MetaScreen::Home: DefaultUI(); return Open({Level_label_text});
        case MetaScreen::IslandSelect: return Open({Map_Sellect, Level_label_text});
        case MetaScreen::Shop: return Open({SliderType::Shop});
        case MetaScreen::Settings: return Open({settings_canvas});
        case MetaScreen::Tasks: return Open({Achivement});
        case MetaScreen::Arena: return Open({pvp_arena_menu});
        case MetaScreen::Leaderboard: return Open({leaderboard_menu});
    }
}

void SlideManager::CloseAllUI() {
    for (MetaUIMovable* panel : movables_) {
        // The list is not refreshed after the first frame step, so each entry is tested before
        // use.
        if (panel) panel->Close();
    }
}

void SlideManager::DefaultUI() {
    Open(
        {Game_start, Map_Button, Shop_button, settins_button, achivement_button, pvp_arena_button, leaderboard_button});
}

MetaUIMovable* SlideManager::GiveSlider(SliderType type) const {
    for (MetaUIMovable* panel : movables_) {
        // If two panels have the same type, only the first is found, and the other is closed by
        // `Show` but never opened by it.
        if (panel && panel->TypeOfSlider == type) return panel;
    }
    return nullptr;
}

void SlideManager::Open(std::initializer_list<SliderType> types) {
    for (const SliderType type : types) {
        // A type without a panel is passed over, so a scene need not contain them all.
        if (MetaUIMovable* panel = GiveSlider(type)) panel->Open();
    }
}

void SlideButton::Describe(Fields& fields) {
    BIND_FIELDS(fields, screen);
    if (!GetComponent<Button>()) fields.Fail("needs a Button on its object");
}

void SlideButton::CreationStep() {
    // The instance and the screen are read at the tap, so the button may be created before the
    // manager.
    NeedComponent<Button>().OnClick.Subscribe(this, [this] { SlideManager::Instance->Show(screen); });
}

}  // namespace game
