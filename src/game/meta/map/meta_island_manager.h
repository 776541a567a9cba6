// The map between levels: a line of islands along +z, one for each level reached and a few beyond. Normally only the
// current level's is shown; in the select view the player swipes along the line and picks another.
#pragma once

#include "game/prelude.h"

namespace game {

class MetaIsland;
struct LevelList;

class MetaIslandManager : public Component {
public:
    static inline Handle<MetaIslandManager> Instance;

    void Describe(Fields& fields) override;
    void CreationStep() override;
    void FirstFrameStep() override;

    void OpenIslandSelectView();
    // "Forward" is the way that the islands move: toward the earlier ones.
    void MoveOtherIsland(bool isMoveForward);
    void SelectIsland();
    bool IsIslandAvaible() const;
    MetaIsland* CurrentSelectedIsland() const { return SpawnedIslands.at(CurrentIslandOnScreenIndex); }
    Vec3 IslandPositionCalculation(int index) const { return Vec3::Forward() * DistanceBetweenMaps * float(index); }

    void OpenViewAllIsland();
    void CloseViewExceptSelected();
    void CloseAllIslands();

    Event<> OnIslandSellect, OnIslandSellectView;

    Template<MetaIsland> metaIsland;
    Asset<LevelList> CurvedLevelList;
    // Carries the camera's anchors along the line.
    Handle<Object> CameraContainers;
    float DistanceBetweenMaps = 15;
    // By level.
    std::vector<Handle<MetaIsland>> SpawnedIslands;
    int CurrentIslandOnScreenIndex = 0;

private:
    // Builds the map: the bosses' models, the islands, and a boss for each island.
    void SetupSettings();
    void SetPrefabs() const;
    void SpawnAllIslands();
    void SpawnBosses() const;
    void MoveCamera();
    void UpdateLevelText() const;
};

}  // namespace game
