// The countdown that brings a cleared room back to life. Its progress is saved, so that it outlasts the trip into the
// bonus dungeon.
#pragma once

#include "game/prelude.h"

namespace engine {
class Text;
}  // namespace engine

namespace game {

class MansionRoom;

class SpawnTimer : public Component {
public:
    void Describe(Fields& fields) override;
    void CreationStep() override;
    void FirstFrameStep() override;

    void StartTimer();
    void ContinueTimer();
    // Ends a running countdown at once and restarts the room.
    void ResetTimer();
    void SetTime(float seconds);
    void SetActive(bool isActive);

    // The countdown's length plus the seconds already counted.
    float restTime() const;
    void SetRestTime(float seconds);

    Handle<Object> timerArea;
    Handle<Text> txt_timer;
    Handle<MansionRoom> mansionRoom;
    bool isTimerActive = false;

private:
    std::string RestTimeKey() const;
    float Length() const;
    Sequence CountDown();

    SequenceHandle countdown_;
};

}  // namespace game
