// However long the game is played, it holds no more objects and no more memory than it did early on.
#include <malloc.h>
#include <sanitizer/allocator_interface.h>

#include "game/combat/characters/health_system_base.h"
#include "game/combat/characters/player/player.h"
#include "game/combat/enemies/enemy_base.h"
#include "game/combat/enemies/enemy_holder.h"
#include "game/foundation/saves/data_manager.h"
#include "game/world/levels/mansion.h"
#include "game/world/rooms/mansion_room.h"
#include "game/world/rooms/mansion_trigger_area.h"
#include "support/game_test.h"
#include "tools/playtest/bot/fingers.h"
#include "tools/playtest/skip_tutorial.h"

namespace game {
namespace {

struct Usage {
    int objects = 0;
    int kilobytes = 0;
};

int CountObjects(const Object& parent) {
    int count = parent.ChildCount();
    for (int i = 0; i < parent.ChildCount(); ++i) count += CountObjects(parent.Child(i));
    return count;
}

size_t HeapBytes() {
#if __has_feature(address_sanitizer)
    return __sanitizer_get_current_allocated_bytes();
#else
    return mallinfo2().uordblks + mallinfo2().hblkhd;
#endif
}

class Steadiness : public GameTest {
protected:
    Steadiness() {
        playtest::SkipTutorial();
        Play(R"(
            set PlayerLevel int 3
            set sword int 25
            set PetId int 0)");
    }

    // The session's own list of events is no part of the game.
    Usage Measure() const {
        size_t bytes = HeapBytes() - Events().capacity() * sizeof(std::string);
        for (const std::string& event : Events()) bytes -= event.capacity();
        return {CountObjects(SceneRoot()), int(bytes / 1024)};
    }

    // Goes from one ordinary room to the next as they come back to life. Gives the least that was in use meanwhile.
    Usage Hunt(int minutes) {
        Usage least = Measure();
        for (int second = 0; second < minutes * 60; ++second) {
            for (int i = 0; i < 10; ++i) {
                HeadForAnEnemy();
                session.Step(Time::kFramesPerSecond / 10);
            }
            const Usage now = Measure();
            least = {std::min(least.objects, now.objects), std::min(least.kilobytes, now.kilobytes)};
        }
        return least;
    }

private:
    void HeadForAnEnemy() {
        // A tutorial's panel.
        if (Time::Scale() == 0) return Play("autoplay for 1");
        const Player& hero = *Player::Instance;
        hero.healthSystemBase->SetHealth(hero.characterStats.health);
        const auto isBusy = [](const MansionRoom* room) {
            return room && room->areaData && !room->IsBossRoom() && !room->isRoomClear() &&
                   !playtest::PlayersPathTo(room->mansionTriggerArea->Position()).empty();
        };
        const auto& rooms = Mansion::instance->mansionRooms;
        if (const MansionRoom* here = hero.currentMansionRoom; isBusy(here) && !here->characters.empty()) {
            const Vec3 prey = here->characters.front()->Position();
            if (Distance(prey, hero.Position()) > 3 && fingers_.WalkTo(prey)) return;
        } else if (const auto next = std::ranges::find_if(rooms, isBusy); next != rooms.end()) {
            if (fingers_.WalkTo((*next)->mansionTriggerArea->Position())) return;
        }
        fingers_.Rest();
    }

    playtest::Fingers fingers_{session};
};

TEST_F(Steadiness, AnHourInOneLevel) {
    Launch("GameScene");
    Play("wait 2");
    // Deaths wait in the registry until somebody listens, and the goals stop listening once they are reached.
    EnemyHolderBase::instance->OnEnemyDieEvent.Subscribe(&session, [] {});
    Hunt(10);
    const Usage early = Hunt(10);
    Hunt(30);
    const int killsBefore = DataManager::KillCount();
    const Usage late = Hunt(10);

    fmt::print("{} kills; objects {} -> {}, heap {} -> {} kB\n", DataManager::KillCount(), early.objects, late.objects,
               early.kilobytes, late.kilobytes);
    EXPECT_GT(DataManager::KillCount(), killsBefore + 100) << "the hunt has stalled";
    EXPECT_LE(late.objects, early.objects * 1.05);
    EXPECT_LE(late.kilobytes, early.kilobytes + 256);
}

TEST_F(Steadiness, AHundredSceneChanges) {
    Launch("MetaScene");
    const auto travel = [this](int trips) {
        for (int trip = 0; trip < trips; ++trip) {
            LoadScene("GameScene");
            Play("wait 1");
            // Leaves in the middle of a fight, with shots, tweens and sequences under way.
            Play("autoplay frugal until fighting within 60 \n wait 1");
            LoadScene("MetaScene");
            Play("wait 2");
        }
        return Measure();
    };
    const Usage early = travel(10), late = travel(50);

    fmt::print("objects {} -> {}, heap {} -> {} kB\n", early.objects, late.objects, early.kilobytes, late.kilobytes);
    EXPECT_EQ(late.objects, early.objects);
    EXPECT_LE(late.kilobytes, early.kilobytes + 256);
}

}  // namespace
}  // namespace game
