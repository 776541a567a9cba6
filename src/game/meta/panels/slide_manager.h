// The map's interface is a set of sliding panels. Going to a screen closes them all and opens those of that screen.
#pragma once

#include "game/prelude.h"

namespace game {

enum class SliderType {
    Experiance_Bar,
    Chest_Bottom_Bar,
    Map_Sellect,
    Game_start,
    Achivement,
    Map_Button = 6,
    Shop,
    Shop_button,
    Level_label_text,
    settings_canvas,
    settins_button,
    cross_promo,
    achivement_button,
    pvp_arena_menu,
    pvp_arena_button,
    leaderboard_button,
    leaderboard_menu,
};

enum class MetaScreen { Home, IslandSelect, Shop, Settings, Tasks, Arena, Leaderboard };

// One panel. Its object also needs a CanvasGroup and a SideMenu, which says whether it starts open.
class MetaUIMovable : public Component {
public:
    void Describe(Fields& fields) override;
    void CreationStep() override;
    void Open();
    void Close();

    SliderType TypeOfSlider{};
    // Whether it catches touches, and whether its controls answer, while it is open.
    bool IsBlockCanvas = true;
    bool IsIntectable = true;
};

class SlideManager : public Component {
public:
    static inline Handle<SlideManager> Instance;

    void CreationStep() override;
    void FirstFrameStep() override;

    void Show(MetaScreen screen);
    void OpenIslandSellectScreen() { Show(MetaScreen::IslandSelect); }
    void CloseIslandSellect() { Show(MetaScreen::Home); }
    void OpenShopMenu() { Show(MetaScreen::Shop); }
    void CloseShopMenu() { Show(MetaScreen::Home); }
    void OpenSettins() { Show(MetaScreen::Settings); }
    void CloseSettings() { Show(MetaScreen::Home); }
    void OpenAchivement() { Show(MetaScreen::Tasks); }
    void CloseAchivement() { Show(MetaScreen::Home); }
    void OpenArena() { Show(MetaScreen::Arena); }
    void CloseArena() { Show(MetaScreen::Home); }
    void OpenLeaderBoard() { Show(MetaScreen::Leaderboard); }
    void CloseLeaderBoard() { Show(MetaScreen::Home); }

    void CloseAllUI();
    // Opens the buttons of the home screen, and closes nothing.
    void DefaultUI();
    // Null for a panel that was hidden when the scene began.
    MetaUIMovable* GiveSlider(SliderType type) const;

private:
    void Open(std::initializer_list<SliderType> types);

    std::vector<Handle<MetaUIMovable>> movables_;
};

// Makes the Button on its object go to a screen: `"SlideButton": {"screen": "Home"}`.
class SlideButton : public Component {
public:
    void Describe(Fields& fields) override;
    void CreationStep() override;

    MetaScreen screen = MetaScreen::Home;
};

}  // namespace game
