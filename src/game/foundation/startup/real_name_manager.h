// The real-name check: asks once for a name and an identity number, and limits the play time of that launch by the age
// in the number. It lives under the persistent ServerSwitch, and runs only in builds whose content makes it active.
#pragma once

#include "engine/ui/widgets.h"
#include "game/prelude.h"

namespace game {

class RealNameManager : public Component {
public:
    void Describe(Fields& fields) override;
    void CreationStep() override;
    void EnableStep() override;
    void FrameStep() override { ConfirmBtn->interactable = checkCanClick(); }

    bool checkCanClick() const;
    void OnConfirmBtnClicked();
    void showForceQuit() { ForceQuiteNode->SetActive(true); }
    void OnQuitBtnClicked();

private:
    std::optional<int> EnteredAge() const;

    Handle<Object> RealNameNode, ForceQuiteNode;
    Handle<InputField> NameField, IDField;
    Handle<Button> ConfirmBtn, quitBtn_;
};

}  // namespace game
