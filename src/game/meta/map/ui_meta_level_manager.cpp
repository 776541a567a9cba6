#include "game/meta/map/ui_meta_level_manager.h"

namespace game {

REGISTER_COMPONENT(UIMetaLevelManager);

}  // namespace game
