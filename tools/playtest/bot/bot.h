// Plays the game from its first screen on. It may look at anything in the scene, but acts by touches alone, and keeps
// nothing that it cannot see again, so it can take over from wherever a script, a monkey or a kill left the game.
#pragma once

#include "tools/playtest/bot/adventurer.h"

namespace playtest {

class Bot : public engine::Entity {
public:
    explicit Bot(Session& session);
    ~Bot() override { fingers_.Rest(); }

    // Makes one decision, and lets a few frames pass.
    void Play();
    // Lifts the thumb, for somebody else to take over.
    void LetGo() { fingers_.Rest(); }
    void SetBuysUpgrades(bool buys) { shopper_.buysUpgrades = buys; }
    std::string Intent() const;

private:
    void Decide();
    // Taps the close control of whatever lies on top, when anything that can be closed does.
    bool CloseTopPage();
    bool PassStartUp();
    bool FollowHand();
    bool AnswerPage();
    bool VisitArena();
    bool PickIsland();
    void UseMap();

    Fingers fingers_;
    Shopper shopper_{fingers_};
    // One for each scene.
    std::optional<Adventurer> adventurer_;
};

}  // namespace playtest
