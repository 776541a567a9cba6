/*
 * Works as a timed sequence: BeginSpawn starts Spray, which releases one coin per step with a
 * short wait between. Init must have supplied the room first.
 */
#include "game/world/rooms/mansion_gold_spawner.h"

#include "game/foundation/data/level_data.h"
#include "game/foundation/utilities/vector_utils.h"
#include "game/world/pickups/drop_coin.h"
#include "game/world/rooms/mansion_room.h"

namespace game {

REGISTER_COMPONENT(MansionGoldSpawner);

namespace {

constexpr int kCoins = 11;
constexpr int kSharesOfPrize = 44;
constexpr float kSecondsBetweenCoins = 0.03f;

}  // namespace

MansionGoldSpawner& MansionGoldSpawner::Init(MansionRoom& room) {
    mansionRoom = &room;
    return *this;
}

Sequence MansionGoldSpawner::Spray(Vec3 origin) {
    // Whole-number division: a prize of 1000 gives 22 a coin, 242 over eleven coins. A prize under
    // 44 gives coins worth 0.
    const int share = mansionRoom->areaData->goldPrize / kSharesOfPrize;
    for (int i = 0; i < kCoins; ++i) {
        if (DropCoin* coin = DropCoin::Drop(origin, float(share))) {
            coin->Jump(origin, VectorUtils::GetRandomPos(origin, radius), coin->value);
        }
        co_await Seconds(kSecondsBetweenCoins);
    }
}

}  // namespace game
