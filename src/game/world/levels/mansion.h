// The root of a level's map: it holds the rooms, counts the play time and knows the colours that its land gives the
// town and the creatures.
#pragma once

#include "game/prelude.h"

namespace engine {
class NavSurface;
}  // namespace engine

namespace game {

class MansionRoom;

enum class EnemyType;

struct LevelMaterial {
    void Describe(Fields& fields) { BIND_FIELDS(fields, townPri, townSec, shopPri, shopSec, creatures); }

    Color townPri, townSec, shopPri, shopSec;
    // What the tinted parts of the enemies take, such as a golem's moss, so that one who walks several lands fits each.
    Color creatures;
};

class Mansion : public Component {
public:
    static inline Handle<Mansion> instance;

    void Describe(Fields& fields) override;
    void CreationStep() override;
    void FirstFrameStep() override;
    void FrameStep() override;

    void StartSpawn();
    // The nearest room along z that still has to be cleared, if any.
    MansionRoom* GetCurrentMansionRoom() const;
    int GetLevelprogress() const { return int(mansionRooms.size()); }
    EnemyType GetBoss() const { return levelBoss; }
    void SetSafeZoneMountains(bool isShown);
    // Bakes the walkable surface anew, from what is shown now.
    void BakeNavigation();

    bool IsBossKilled() const;
    void SetIsBossKilled(bool isKilled);
    bool IsBossKilledShorter() const;
    void SetIsBossKilledShorter(bool isKilled);

    int level = 0;
    EnemyType levelBoss{};
    Handle<NavSurface> navMeshSurface;
    std::vector<Handle<Object>> safeZoneMountains;
    // Closes the way out of town during a guided tutorial step.
    Handle<Object> gate;
    std::vector<Handle<MansionRoom>> mansionRooms;
    // Seconds of game time.
    float levelduration = 0;
    LevelMaterial levelMaterial;
    bool isTutorialMansion = false;
};

}  // namespace game
