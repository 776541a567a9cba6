// The hidden developer panel, which opens when four fingers rest on the screen for ten seconds of game time. It writes
// straight to the saved values: no change event is raised, and the highest level stays. One of the persistent services.
#pragma once

#include "engine/ui/widgets.h"
#include "game/prelude.h"

namespace game {

class KrvCheater : public Component {
public:
    static inline Handle<KrvCheater> Instance;

    void Describe(Fields& fields) override;
    void CreationStep() override;
    void FirstFrameStep() override;
    void FrameStep() override;

    void Close() { OprateNode->SetActive(false); }
    void SkipLevel();
    // To the level in the input field, if that is a level at all.
    void JumpToLevel();
    // Sets the gold, which may also lower it.
    void AddGold();
    Sequence reloadScene();

private:
    Handle<Object> OprateNode;
    Handle<InputField> LevelNumInput;
    Handle<Button> btn_close, btn_jumpLevel, btn_goTo, btn_addGold;
    double heldSeconds_ = 0;
};

}  // namespace game
