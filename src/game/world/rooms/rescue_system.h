// A cage with a villager in it. When its room is cleared the cage opens and the camera follows him to the teleport.
#pragma once

#include "game/prelude.h"

namespace engine {
class Animator;
class NavAgent;
class NavObstacle;
}  // namespace engine

namespace game {

class MansionRoom;
class SoundHolder;
class UISpeechBubble;

struct RescueableNPC {
    void Describe(Fields& fields) { BIND_FIELDS(fields, level, npc); }

    // Counted from 1.
    int level = 0;
    Template<> npc;
};

class RescueSystem : public Component {
public:
    // Of the current level.
    static bool IsRescueDone();
    static void SetIsRescueDone(bool isDone);

    void Describe(Fields& fields) override;
    void CreationStep() override;
    void FirstFrameStep() override;
    void FrameStep() override;
    void DisableStep() override { StopSequences(); }

    void BeginRescueSequence();

    std::vector<RescueableNPC> rescueableNpcs;
    // The villager's first stop, outside the cage.
    Handle<Object> point1;
    Handle<Object> cageDoor;
    Handle<Object> bubblePos;
    Handle<MansionRoom> mansionRoom;
    bool isRescued = false;

private:
    void Imprison(const Template<>& npc);
    Sequence Escape();
    Sequence WalkTo(Vec3 goal);
    void FinishRescue();

    Handle<NavObstacle> navMeshObstacle_;
    Handle<Object> npc_;
    Handle<NavAgent> npcAgent_;
    Handle<Animator> npcAnimator_;
    Handle<UISpeechBubble> speechBubble_;
    Template<> vanishEffect_;
    bool isRescueStartButPlayerDied_ = false;
};

}  // namespace game
