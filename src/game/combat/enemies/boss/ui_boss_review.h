// The boss's name on the intro page.
#pragma once

#include "game/prelude.h"

namespace engine {
class Text;
}

namespace game {

class EnemyBase;

class UIBossReview : public Component {
public:
    void Describe(Fields& fields) override;

    void SetBossName(const EnemyBase* boss);

    Handle<Text> txt_bossName;
};

}  // namespace game
