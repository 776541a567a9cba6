// A button that hides the whole interface, for recording the game. It turns invisible with the rest, and a second tap
// on its place brings everything back. Shipped scenes keep it switched off.
#pragma once

#include "game/prelude.h"

namespace game {

class CloseUI : public Component {
public:
    void Describe(Fields& fields) override;
    void CreationStep() override;

    void CloseUIFunction();
    void OpenUI() { ShowInterface(true); }

    Handle<Object> UIManagerObj, textObj;
    bool isOpenCloseUI = false;

private:
    void ShowInterface(bool isShown);
};

}  // namespace game
