#include "game/meta/map/meta_island_manager.h"

#include "game/foundation/data/level_list.h"
#include "game/foundation/saves/data_manager.h"
#include "game/foundation/utilities/singleton.h"
#include "game/meta/map/meta_enenmy_holder.h"
#include "game/meta/map/meta_island.h"
#include "game/meta/map/meta_island_touch_controller.h"
#include "game/meta/map/meta_map_controls.h"
#include "game/meta/meta_data.h"
#include "game/meta/panels/slide_manager.h"
#include "game/services/krv_ad_manager.h"
#include "game/tutorial/tutorial_manager.h"

namespace game {
namespace {

constexpr int kIslandsBeyondReach = 4;
constexpr float kIslandsPerSecond = 20;

}  // namespace

REGISTER_COMPONENT(MetaIslandManager);

void MetaIslandManager::Describe(Fields& fields) {
    BIND_FIELDS(fields, metaIsland, CurvedLevelList, CameraContainers, DistanceBetweenMaps);
}

void MetaIslandManager::CreationStep() {
    if (ClaimInstance(Instance, this, Duplicate::RemoveComponent)) SetupSettings();
}

void MetaIslandManager::FirstFrameStep() {
    MetaData::IsBoostedStart = false;
    if (!TutorialManager::AllDone()) DataManager::SetIsFirstOpened(true);
    DataManager::SetIsMetaOpenedBefore(true);
    DataManager::SetMetaEnterCount(DataManager::MetaEnterCount() + 1);
    KRVAdManager::ShowBanner();
    UpdateLevelText();
}

void MetaIslandManager::SetupSettings() {
    SetPrefabs();
    SpawnAllIslands();
    SpawnBosses();
    CurrentSelectedIsland()->SelecIsland();
    CloseViewExceptSelected();
}

void MetaIslandManager::SetPrefabs() const {
    for (const LongLevelData& level : CurvedLevelList->levels) MetaEnenmyHolder::instance->SpawnWithEnum(level.boss);
}

void MetaIslandManager::SpawnAllIslands() {
    // The developer panel can put the current level beyond the highest one reached.
    const int last = std::max(DataManager::MaxOpenedMap(), DataManager::CurrentLevel()) + kIslandsBeyondReach;
    for (int index = 0; index <= last; ++index) {
        const Handle<MetaIsland> island = metaIsland.Instantiate(IslandPositionCalculation(index), {}, &GetObject());
        island->Index = index;
        island->land = Template<>("Islands/" + CurvedLevelList->At(index).levelName);
        SpawnedIslands.push_back(island);
    }
    CurrentIslandOnScreenIndex = DataManager::CurrentLevel();
    CameraContainers->SetPosition(IslandPositionCalculation(CurrentIslandOnScreenIndex));
}

// The bosses repeat with the list of levels.
void MetaIslandManager::SpawnBosses() const {
    const auto& bosses = MetaEnenmyHolder::instance->EnemyPrefabHandlers;
    for (MetaIsland* island : SpawnedIslands) {
        island->AddBossData(bosses[size_t(island->Index) % CurvedLevelList->levels.size()].EnemyPrefab);
    }
}

void MetaIslandManager::OpenIslandSelectView() {
    NeedComponent<MetaIslandTouchController>().SubscribeOnTouchMove();
    SlideManager::Instance->OpenIslandSellectScreen();
    OnIslandSellectView.Raise();
    CurrentSelectedIsland()->UnsellectMap();
    OpenViewAllIsland();
}

void MetaIslandManager::MoveOtherIsland(bool isMoveForward) {
    OpenViewAllIsland();
    const int furthest = std::min(DataManager::MaxOpenedMap() + 1, int(SpawnedIslands.size()) - 1);
    if (isMoveForward ? CurrentIslandOnScreenIndex > 0 : CurrentIslandOnScreenIndex < furthest) {
        CurrentIslandOnScreenIndex += isMoveForward ? -1 : 1;
        MoveCamera();
    }
    UpdateLevelText();
}

void MetaIslandManager::MoveCamera() {
    tween::Kill(*CameraContainers);
    const Vec3 target = IslandPositionCalculation(CurrentIslandOnScreenIndex);
    const float islands = Distance(CameraContainers->Position(), target) / DistanceBetweenMaps;
    tween::Move(*CameraContainers, target, islands / kIslandsPerSecond).SetEase(Ease::OutSine);
}

void MetaIslandManager::SelectIsland() {
    NeedComponent<MetaIslandTouchController>().UnSubscribeOnTouchMove();
    OnIslandSellect.Raise();
    CloseViewExceptSelected();
    CurrentSelectedIsland()->SelecIsland();
    SlideManager::Instance->CloseIslandSellect();
}

bool MetaIslandManager::IsIslandAvaible() const {
    return CurrentIslandOnScreenIndex <= DataManager::MaxOpenedMap();
}

void MetaIslandManager::UpdateLevelText() const {
    MetaLevelLabel::instance->Show(CurrentIslandOnScreenIndex, CurvedLevelList->At(CurrentIslandOnScreenIndex).boss);
}

void MetaIslandManager::OpenViewAllIsland() {
    for (MetaIsland* island : SpawnedIslands) island->GetObject().SetActive(true);
}

void MetaIslandManager::CloseViewExceptSelected() {
    for (MetaIsland* island : SpawnedIslands) {
        if (island->Index != CurrentIslandOnScreenIndex) island->GetObject().SetActive(false);
    }
}

void MetaIslandManager::CloseAllIslands() {
    for (MetaIsland* island : SpawnedIslands) island->GetObject().SetActive(false);
}

}  // namespace game
