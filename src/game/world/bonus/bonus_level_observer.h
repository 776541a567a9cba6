// Runs the trip into the bonus dungeon and back. The trip loads the level scene twice; the static members are what
// crosses those loads, and each scene's observer applies and clears them. It also decides on key drops and the cave.
#pragma once

#include "game/prelude.h"

namespace game {

class BonusLevelCave;
class BonusLevelKey;
class MansionRoom;

class BonusLevelObserver : public Component {
public:
    static inline Handle<BonusLevelObserver> instance;
    // The scene being built is the dungeon; or the level again, as it was left.
    static inline bool IsGoBonusLevel = false;
    static inline bool IsBackBonusLevel = false;

    static Vec3 CaveEnterPosition();
    static void SetCaveEnterPosition(Vec3 position);
    // Whether this room's doors stood open when the player took the cave.
    static bool WereDoorsOpen(const MansionRoom& room);
    // The way back, from the wheel.
    static void ReturnToLevel();

    void Describe(Fields& fields) override;
    void CreationStep() override;
    void FirstFrameStep() override { Start(ResumeTrip()); }

    // The key's template when a cleared room may drop one, else an empty one.
    Template<BonusLevelKey> GetKey() const;
    // Opens the cave once the player holds enough keys; the last one came from `keyRoom`.
    void CheckBonusLevel(MansionRoom& keyRoom);
    void StartBonusLevel();

    Template<BonusLevelCave> bonusLevelCave;
    Template<BonusLevelKey> bonusLevelKey;
    // The wheel is up: boosts cannot be used.
    bool IsLuckyWheel = false;

private:
    Sequence ResumeTrip();
    void GiveBackCaveKeys();
};

}  // namespace game
