// What the player sees and works the island map with: its camera, its caption and its two buttons.
#pragma once

#include "game/combat/enemies/enemy_type.h"

namespace engine {
class Text;
}  // namespace engine

namespace game {

// Glides after one of two anchors, the close view of one island and the view along the line.
class MetaCameraController : public Component {
public:
    static inline Handle<MetaCameraController> Instance;

    void Describe(Fields& fields) override;
    void CreationStep() override;
    void FirstFrameStep() override;
    void FrameStep() override;
    void ChangeSelectMode() { IsNormalCameraPos = !IsNormalCameraPos; }

    Handle<Object> NormalCameraPos, MapSellectCameraPos;
    bool IsNormalCameraPos = true;
};

// Names the island in view and its boss.
class MetaLevelLabel : public Component {
public:
    static inline Handle<MetaLevelLabel> instance;

    void Describe(Fields& fields) override;
    void CreationStep() override;
    void Show(int level, EnemyType boss) const;

    Handle<Text> LevelLabel_text;
    Handle<Text> bossName;
};

// On the button that opens the select view.
class MetaMapButton : public Component {
public:
    void CreationStep() override;
};

// On the button that picks the island in view; it is locked on one that has not been reached.
class MetaSellectMapController : public Component {
public:
    void Describe(Fields& fields) override;
    void FirstFrameStep() override;
    void FrameStep() override;
    void OpenCheck() { IsMapOpened = true; }
    void OnclickButton();

    Handle<Text> SellectText;
    Handle<Object> lockIcon;
    bool IsMapOpened = false;
};

}  // namespace game
