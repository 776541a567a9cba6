#include "game/interface/close_ui.h"

#include "engine/ui/widgets.h"

namespace game {

void CloseUI::Describe(Fields& fields) {
    BIND_FIELDS(fields, UIManagerObj, textObj, isOpenCloseUI);
}

void CloseUI::CreationStep() {
    if (!isOpenCloseUI) return GetObject().SetActive(false);
    NeedComponent<Button>().OnClick.Subscribe(this, &CloseUI::CloseUIFunction);
}

void CloseUI::CloseUIFunction() {
    ShowInterface(UIManagerObj && !UIManagerObj->IsActive());
}

void CloseUI::ShowInterface(bool isShown) {
    if (UIManagerObj) UIManagerObj->SetActive(isShown);
    if (textObj) textObj->SetActive(isShown);
    NeedComponent<Image>().SetAlpha(isShown ? 1 : 0);
}

REGISTER_COMPONENT(CloseUI);

}  // namespace game
