#include "engine/ui/canvas.h"
#include "game/foundation/game_play_manager.h"

namespace game {
namespace {

// Switches off the canvas of a sign or a bubble while the player is at a counter, where the camera comes so near that
// one of them could fill the screen.
class HiddenAtCounters : public Component {
public:
    void LateStep() override {
        const GamePlayManager* play = GamePlayManager::Instance;
        NeedComponent<Canvas>().SetEnabled(!play || play->currentState != GameState::Stop);
    }
};

}  // namespace

REGISTER_COMPONENT(HiddenAtCounters);

}  // namespace game
