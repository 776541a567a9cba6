// Walks the player by the joystick and attacks for him: four swings, then one skill, while an enemy is in reach.
#pragma once

#include "game/combat/characters/player/player.h"

namespace engine {
class NavAgent;
}

namespace game {

struct SoundIntervalGroupData;

class PlayerAgent : public Component {
public:
    static constexpr int kStepOrder = Player::kStepOrder;

    void Describe(Fields& fields) override;
    void FrameStep() override;

    PlayerAgent* Init(Player* owner);
    // `direction` is a unit vector on the screen, `magnitude` the stick's deflection in 0..1.
    void Move(Vec2 direction, float magnitude);
    void MoveEnd();
    float GetSpeed() const { return speed; }

    Handle<NavAgent> agent;
    Handle<Player> player;
    // Units a second at full deflection.
    float speed = 0;
    bool isMove = false;
    // Swings begun since the last skill.
    int attackCount = 0;
    Handle<SoundHolder> stepSound;
    Asset<SoundIntervalGroupData> stepGroup;

private:
    void PlayFootstep(float magnitude);
};

}  // namespace game
