/*
 * Loads the AppInit scene one second after the first frame.
 */
#include "game/foundation/startup/splash.h"

namespace game {

REGISTER_COMPONENT(Splash);

void Splash::FirstFrameStep() {
    After(1, [] { LoadScene("AppInit"); });
}

}  // namespace game
