// The hero's pieces of equipment. The names are part of saved keys.
#pragma once

namespace game {

enum class ItemType { armor, helmet, boots, sword, sword1 };

}  // namespace game
