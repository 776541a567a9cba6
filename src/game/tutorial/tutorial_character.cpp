/*
 * Registers TutorialCharacter as a component; its one override sits inline in the class.
 */
#include "game/tutorial/tutorial_character.h"

namespace game {

REGISTER_COMPONENT(TutorialCharacter);

}  // namespace game
