// The map's row of chest slots. A chest unlocks after a countdown in real time, which is saved and so goes on while
// the game is closed. Nothing puts a chest into a slot yet, and a claim pays nothing.
#pragma once

#include "engine/ui/sprite.h"
#include "game/prelude.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace game {

class ChestCanvas;

enum class ChestType { Common, Rare, Legendary };
enum class ChestRewardType { Gem, Skill };

struct RewardInfo {
    void Describe(Fields& fields) { BIND_FIELDS(fields, chestRewardType); }
    static int GetRewardAmount() { return 0; }

    ChestRewardType chestRewardType{};
};

struct ChestData {
    void Describe(Fields& fields) { BIND_FIELDS(fields, chestType, CountDownTime, RewardInfos, UIImage); }
    std::string Name() const;

    ChestType chestType{};
    // In minutes.
    float CountDownTime = 0;
    std::vector<RewardInfo> RewardInfos;
    Sprite UIImage;
};

// One slot. Its saved values go by its place among its siblings.
class ChestCell : public Component {
public:
    static constexpr int kEmpty = -1;

    void Describe(Fields& fields) override;
    void CreationStep() override;
    void FrameStep() override;

    // An empty slot starts the countdown; a full one goes on with its own.
    void SetChestData(ChestData* data, ChestCanvas* canvas);
    int GetSavedChestTypeIndex() const;
    bool IsCellEmpty() const { return GetSavedChestTypeIndex() == kEmpty; }
    void OnClaimButtonTap();

    Handle<Object> fullGroup, emptyGroup, lockGroup, unlockGroup;
    Handle<Image> chestImage;
    Handle<Text> chestNameText, timerText;
    Handle<Button> claimButton;

private:
    std::string Key(std::string_view prefix) const;
    void ShowFull(bool isFull) const;
    void ShowCountdown();

    Asset<ChestData> chestData_;
    Handle<ChestCanvas> chestCanvas_;
    double unlockTime_ = 0;
    bool isCountDownCompleted_ = false;
};

class ChestUnlockPopup : public Component {
public:
    void Describe(Fields& fields) override;
    void CreationStep() override;
    void Initialize(const ChestData& chestData);

    Handle<Object> menu;
    Handle<Image> chestImage;
    Handle<Text> chestNameText;
    Handle<Button> claimButton;
};

class ChestCanvas : public Component {
public:
    void Describe(Fields& fields) override;
    void CreationStep() override;
    void FirstFrameStep() override { CheckCellHasChest(); }

    void CheckCellHasChest();
    void ChestUnlock(const ChestData& chestData) const;
    // Common, rare and legendary are drawn 3 to 2 to 1.
    ChestData* GetRandomChestData() const;

    std::vector<Asset<ChestData>> ChestDatas;
    std::vector<Handle<ChestCell>> ChestCells;
    Handle<ChestUnlockPopup> chestUnlockPopup;

private:
    ChestData* DataOfType(int type) const;
};

}  // namespace game
