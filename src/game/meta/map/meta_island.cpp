#include "game/meta/map/meta_island.h"

#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "game/foundation/saves/data_manager.h"

namespace game {
namespace {

constexpr float kShowOffDelay = 0.5f;

}  // namespace

REGISTER_COMPONENT(MetaIsland);

void MetaIsland::Describe(Fields& fields) {
    BIND_FIELDS(fields, BossPosition, scenery_, radius_);
}

void MetaIsland::SpawnCheck() {
    const Camera* camera = Camera::Main();
    const bool isSeen = IsSelected || (camera && camera->IsInView(Position(), radius_));
    if (isSeen) SpawnBoss();
    scenery_->SetActive(isSeen);
}

void MetaIsland::SpawnBoss() {
    if (std::exchange(IsSpawned, true)) return;
    if (land) land.Instantiate(scenery_);
    if (BossData) CreatedBoss = BossData.Instantiate(BossPosition->Position(), BossPosition->Rotation(), scenery_);
}

void MetaIsland::SelecIsland() {
    SpawnBoss();
    DataManager::SetCurrentLevel(Index);
    IsSelected = true;
    ActivateBossSpecialAnim();
}

void MetaIsland::ActivateBossSpecialAnim() {
    After(kShowOffDelay, [this] {
        Animator* animator = CreatedBoss ? CreatedBoss->GetComponentInChildren<Animator>() : nullptr;
        if (animator) animator->SetTrigger("Review");
    });
}

}  // namespace game
