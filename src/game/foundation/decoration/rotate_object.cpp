/*
 * Registers the component; its behaviour is inline in the header.
 */
#include "game/foundation/decoration/rotate_object.h"

namespace game {

REGISTER_COMPONENT(RotateObject);

}  // namespace game
