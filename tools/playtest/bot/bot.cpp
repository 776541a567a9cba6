#include "tools/playtest/bot/bot.h"

#include "engine/input/screen.h"
#include "engine/ui/interface.h"
#include "engine/ui/side_menu.h"
#include "engine/ui/widgets.h"
#include "game/combat/characters/player/player.h"
#include "game/foundation/game_play_manager.h"
#include "game/interface/ui_revive.h"
#include "game/meta/arena/ui_leader_board_manager.h"
#include "game/meta/arena/ui_meta_pvp.h"
#include "game/meta/map/meta_island_manager.h"
#include "game/meta/map/meta_map_controls.h"
#include "game/meta/map/start_buttons_controller.h"
#include "game/meta/prizes/ui_chest_reward.h"
#include "game/world/bonus/ui_lucky_wheel.h"

namespace playtest {
namespace {

using namespace game;

constexpr int kFramesPerDecision = 3;

}  // namespace

Bot::Bot(Session& session) : fingers_(session) {
    OnSceneLoaded().Subscribe(this, [this] { adventurer_.reset(); });
}

void Bot::Play() {
    Decide();
    fingers_.Wait(kFramesPerDecision);
}

std::string Bot::Intent() const {
    const Player* player = Player::Instance;
    if (!adventurer_ || !player) return "in " + CurrentSceneName();
    return fmt::format("{} from ({:.0f}, {:.0f})", adventurer_->Intent(), player->Position().x, player->Position().z);
}

void Bot::Decide() {
    // An ad, or a page that somebody else has opened, lies over everything else.
    if (Time::Scale() == 0 && CloseTopPage()) return;
    if (PassStartUp() || FollowHand() || AnswerPage() || shopper_.UsePanel()) return fingers_.Rest();
    if (CurrentSceneName() == "MetaScene") return UseMap();
    if (!Player::Instance || !GamePlayManager::Instance->isGameStart || Time::Scale() == 0) return fingers_.Rest();
    if (!adventurer_) adventurer_.emplace(fingers_, shopper_);
    adventurer_->Act();
}

// Every page and ad card that can be closed has a close control of that name. The one in front goes first: a page
// opened from another covers the other's.
bool Bot::CloseTopPage() {
    const std::vector<ShownElement> shown = ListShownElements();
    const auto top = std::ranges::find_if(shown.rbegin(), shown.rend(), [](const ShownElement& element) {
        return element.isUsable && element.object->Name().starts_with("Close");
    });
    return top != shown.rend() && fingers_.Tap(top->object->GetComponent<Control>());
}

bool Bot::PassStartUp() {
    if (GamePlayManager::Instance) return false;
    for (const char* name : {"SecondAgreeBtn", "AcceptBtn", "Yes"}) {
        if (fingers_.Tap(name)) return true;
    }
    const Toggle* consent = FindInScene<Toggle>();
    if (consent && !consent->IsOn() && fingers_.Tap(consent)) return true;
    if (!fingers_.Tap("AgreeBtn")) fingers_.Tap("BeginBtn");
    return true;
}

bool Bot::FollowHand() {
    for (const Object* hand : FindShown("Hand")) {
        const Object* target = TouchTargetAt(ScreenPosition(*hand));
        if (target && fingers_.Tap(target->GetComponent<Control>())) return true;
    }
    return false;
}

bool Bot::AnswerPage() {
    if (const UIRevive* page = FindInScene<UIRevive>()) {
        if (!fingers_.Tap(page->btn_freeRevive)) fingers_.Tap(fingers_.WatchesAds() ? page->btn_revive : page->btn_no);
        return true;
    }
    if (const UIChestReward* page = FindInScene<UIChestReward>()) {
        if (!fingers_.Tap(page->btn_claim)) fingers_.Tap(page->btn_chest);
        return true;
    }
    if (const UILeaderBoardManager* page = FindInScene<UILeaderBoardManager>(); page && page->btn_complete) {
        fingers_.Tap(page->btn_complete);
        return true;
    }
    if (const UILuckyWheel* page = FindInScene<UILuckyWheel>()) {
        if (!fingers_.Tap(page->btn_spin)) fingers_.Tap(page->btn_nothanks);
        return true;
    }
    return false;
}

bool Bot::VisitArena() {
    const UIMetaPVP* arena = FindInScene<UIMetaPVP>();
    if (!arena) return false;
    // It may have to wait for a panel that slides in, or for the reels.
    for (const Button* next : {arena->btn_openPVPPanel, arena->btn_spin, arena->btn_play}) {
        if (fingers_.Tap(next) || next->IsUsable()) return true;
    }
    return arena->img_arena->GetComponentInParents<SideMenu>()->IsOpen();
}

// Somebody may have left the islands on view, perhaps at one not open yet, and only picking one closes them.
bool Bot::PickIsland() {
    const auto* picker = FindInScene<MetaSellectMapController>();
    if (!picker || !IsInSight(picker->GetObject())) return false;
    if (fingers_.Tap(picker) || MetaIslandManager::Instance->IsIslandAvaible()) return true;
    // Upward, toward the first islands.
    fingers_.Swipe(Screen::Size() / 2, {0, Screen::Size().y / 4});
    return true;
}

void Bot::UseMap() {
    fingers_.Rest();
    if (VisitArena() || PickIsland()) return;
    const auto* start = FindInScene<StartButtonsController>();
    if (!start || !fingers_.Tap(start->btn_start)) CloseTopPage();
}

}  // namespace playtest
