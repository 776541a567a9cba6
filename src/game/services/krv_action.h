// Keeps a saved record of rewarded watches and completed levels, and tells the attribution SDK of each milestone of
// the cloud's event list (so many watches within so many hours) once. One of the persistent services.
#pragma once

#include "game/prelude.h"

namespace game {

class KRVAction : public Component {
public:
    static inline Handle<KRVAction> Instance;

    void CreationStep() override;
    void FirstFrameStep() override;
    void FrameStep() override;

    void OnRewardEnd();
    void OnLevelComplete(int level);
    bool isRewardDataSend(int times) const { return Lists("reward_times_send", times); }
    bool isLevelSend(int level) const { return Lists("level_send", level); }
    bool isRetentionSend(int day) const { return Lists("days_send", day); }

private:
    bool Lists(std::string_view list, int number) const;
    void Append(std::string_view list, Json value);
    bool HasWatched(int times, int hours) const;
    void Save() const;

    // Null when the saved text is unreadable: it is then left alone, and nothing is recorded.
    Json record_;
    Json milestones_;
    bool isDirty_ = false;
};

}  // namespace game
