// Two ways to show how far the player is through a level: a strip with an icon for each room, and a bar of the enemies
// killed. Both lie in the HUD and hide themselves on their first frame; no shipped screen shows them again.
#pragma once

#include "engine/ui/widgets.h"
#include "game/prelude.h"

namespace game {

class MansionRoom;

// One icon of the strip, in one of three looks.
class UIProgressAreaIndicator : public Component {
public:
    void Describe(Fields& fields) override;

    // The icon is checked when this room is cleared.
    virtual void SetMansionRoom(MansionRoom& room);
    virtual void SetActive() { ShowOnly(areaIcon_active); }
    virtual void SetCheck() { ShowOnly(areaIcon_checked); }
    virtual void SetUnchecked() { ShowOnly(areaIcon_unchecked); }

    Handle<MansionRoom> mansionRoom;
    Handle<Object> areaIcon_active, areaIcon_checked, areaIcon_unchecked;
    bool isBossArea = false;

private:
    void ShowOnly(const Object* look);
};

class UIProgressFightAreaIndicator : public UIProgressAreaIndicator {
public:
    void Describe(Fields& fields) override;

    // From here on it is also checked once every room is clear.
    void SetActive() override;
    void SetCheck() override;
    void SetUnchecked() override;
    void CheckMansionClear();
    // Takes away the line to the next icon.
    void SetLast();

    Handle<Object> line_checked, line_unchecked;
    bool isLast = false;

private:
    void ShowLine(bool isChecked);
};

class UIProgressBossAreaIndicator : public UIProgressAreaIndicator {
public:
    void CreationStep() override { isBossArea = true; }

    // The icon becomes active when this room is cleared.
    void SetLastRoom(MansionRoom& room);
};

class UILevelProgress : public Component {
public:
    void Describe(Fields& fields) override;
    void FirstFrameStep() override { GetObject().SetActive(false); }

    void SetHorizontalLayoutGroupOptions(int elementCount);

    std::vector<Handle<UIProgressAreaIndicator>> progressAreaIndicators;
    Template<UIProgressBossAreaIndicator> bossAreaIndicatorPrefab;
    Template<UIProgressFightAreaIndicator> fightAreaIndicatorPrefab;
};

class UILevelClearProgress : public Component {
public:
    void Describe(Fields& fields) override;
    void FirstFrameStep() override { GetObject().SetActive(false); }
    void FrameStep() override;

    // Follows the level from room to room, and goes when only the boss is left.
    void SetCurrentMansionRoom();

    Handle<Image> indicator;
    Handle<MansionRoom> currentMansionRoom;
    bool isActive = false;
};

}  // namespace game
