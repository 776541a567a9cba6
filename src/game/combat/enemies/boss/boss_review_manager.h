// Directs a boss's intro, once for each level: the player freezes, the interface steps aside and the camera visits the
// boss, which shows off. One lives in every level scene.
#pragma once

#include "game/prelude.h"

namespace game {

class Boss;

class BossReviewManager : public Component {
public:
    static inline Handle<BossReviewManager> instance;

    void CreationStep() override;

    // The intro of the current level has been seen; a saved value.
    static bool IsReviewBefore();
    static void SetIsReviewBefore(bool isSeen);

    // Does nothing when the intro was seen or is running, or without a living boss and player.
    void BeginReview();
    void EndReview(Boss* boss);

    Event<> OnReviewStart;

private:
    void Finish(Boss* boss);

    bool isRunning_ = false;
};

}  // namespace game
