// How the bot gets through one level: its errands in town, then room after room, what they leave behind, and the exit.
// It fights by walking up to the nearest enemy, and dodges nothing, so a player has it easier than the bot.
#pragma once

#include "tools/playtest/bot/shopper.h"

namespace game {
class EnemyBase;
class MansionRoom;
}  // namespace game

namespace playtest {

class Adventurer {
public:
    Adventurer(Fingers& fingers, const Shopper& shopper) : fingers_(fingers), shopper_(shopper) {}

    // Sets the thumb for the next moment. There must be a player.
    void Act();
    // What it is after, for the message of a run that got stuck.
    const std::string& Intent() const { return intent_; }

private:
    bool FollowTutorial();
    bool RunErrands();
    bool Gather();
    bool FightOn();
    void Leave();

    void Fight(const game::MansionRoom& room);
    void Attack(const game::EnemyBase& enemy);
    // Walks into something's trigger and stands there.
    void Use(const engine::Component& thing);
    // False once it has been after this thing for too long, and from then on.
    bool IsWorthTrying(const engine::Component& thing);

    Fingers& fingers_;
    const Shopper& shopper_;
    std::string intent_;
    // By island and name, which outlast a trip to the bonus dungeon and the scene that it reloads.
    std::vector<std::string> clearedRooms_;
    std::vector<std::pair<engine::Handle<const engine::Component>, int>> tries_;
    float standingSince_ = 0;
    // The unhurt enemy beside which he has been waiting, and since when.
    engine::Handle<const game::EnemyBase> waitingBeside_;
    float waitingSince_ = 0;
};

}  // namespace playtest
