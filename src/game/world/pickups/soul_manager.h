// Catches the player's death, moves his souls into a grave and remembers where he fell. One per level scene.
#pragma once

#include "game/prelude.h"

namespace game {

class DeathSoul;
struct DeathData;

class SoulManager : public Component {
public:
    static inline Handle<SoulManager> Instance;
    // The player died in this scene: the next one is a revived player, who stays where he is created.
    static inline bool IsDeath = false;
    static inline bool IsDeathSoulActive = false;
    static inline std::string DeathRoomName;

    static Vec3 LastDeathPosition();
    static void SetLastDeathPosition(Vec3 position);
    static int DeathSoulLevel();
    static void SetDeathSoulLevel(int level);
    static Vec3 DeathSoulPosition();
    static void SetDeathSoulPosition(Vec3 position);
    static float DeathSoulCount();
    static void SetDeathSoulCount(float souls);

    void Describe(Fields& fields) override;
    void CreationStep() override;
    void FirstFrameStep() override { SetPlayer(); }

    // Listens for the death of the current player; a revive calls it again.
    void SetPlayer();
    void SetDeathSoul(const DeathData& deathData);

    Handle<Object> lastSoul;
    Template<DeathSoul> deathSoul;
};

}  // namespace game
