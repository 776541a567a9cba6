// What daily tasks and achievements share: a saved count that some event of the game raises, a heading, a picture and
// an analytics report. Goals are made anew in every scene and keep nothing but saved values; they hear only the sources
// that exist when they subscribe, and their subscriptions end with them: destroying a goal is its UnsubscribeTask.
#pragma once

#include "engine/ui/sprite.h"
#include "game/services/upl_event_const_table.h"

namespace game {

struct DeathData;

class IUploadTaskEvent {
public:
    virtual ~IUploadTaskEvent() = default;
    // The name of the goal's analytics event, with its present values.
    virtual std::string GetUploadFields() const = 0;
    virtual void RewardsTaskUpload() const = 0;
};

class Goal : public Component, public IUploadTaskEvent {
public:
    void Describe(Fields& fields) override;
    void RewardsTaskUpload() const override;

    virtual void SubscribeTask() {}
    virtual std::string GetText() const = 0;
    virtual std::string GetTaskName() const = 0;
    virtual Sprite GetIcon() const { return icon; }
    virtual bool CheckTask() const = 0;

    float count() const;
    void SetCount(float value) const;

    Sprite icon;
    // It can be claimed.
    bool isTaskDone = false;

protected:
    virtual std::string CountKey() const = 0;
    void Advance(float amount = 1);
    // "achievement_name_<number>", filled with a target and perhaps the name of what is counted.
    static std::string Heading(int number, float target, const std::string& subject = {});

    // The events that goals of both kinds count. One whose source is not in the scene is never heard.
    void CountGoldGained();
    void CountGoldSpent();
    void CountSoulsSold();
    void CountUpgrades();
    void CountDeaths(std::function<bool(const DeathData&)> counts);
};

}  // namespace game
