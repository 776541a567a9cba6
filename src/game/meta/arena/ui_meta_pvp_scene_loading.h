// The versus screen that takes the map's place while the arena loads. It has a canvas of its own.
#pragma once

#include "game/meta/arena/ui_player_card.h"

namespace game {

class UIMetaPVPSceneLoading : public Component {
public:
    static inline Handle<UIMetaPVPSceneLoading> instance;

    void Describe(Fields& fields) override;
    void CreationStep() override;

    void LoadScene();

    UIPlayerCard player;
    Handle<Image> loadingBar1, loadingBar2;
    Handle<Object> img_vs, loadingPanel;

private:
    Sequence Load();

    // The map's own interface. The host's and the services' canvases outlive the scene, and must stay.
    Handle<Object> mapScreen_;
};

}  // namespace game
