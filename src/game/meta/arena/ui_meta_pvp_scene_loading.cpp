/*
 * Covers the map with the versus screen while the arena scene loads behind it. LoadScene clears
 * the map away, fills the player's card and starts Load, which drives both bars and holds the new
 * scene back until the versus image has popped in.
 */
#include "game/meta/arena/ui_meta_pvp_scene_loading.h"

#include "game/foundation/audio/sound_holder.h"
#include "game/foundation/utilities/singleton.h"
#include "game/meta/map/meta_island_manager.h"

namespace game {
namespace {
constexpr float kNearlyLoaded = 0.95f;
constexpr float kIconSeconds = 0.2f;
}  // namespace

REGISTER_COMPONENT(UIMetaPVPSceneLoading);

void UIMetaPVPSceneLoading::Describe(Fields& fields) {
    BIND_FIELDS(fields, player, loadingBar1, loadingBar2, img_vs, loadingPanel, mapScreen_);
}

void UIMetaPVPSceneLoading::CreationStep() {
    if (ClaimInstance(instance, this)) loadingPanel->SetActive(false);
}

void UIMetaPVPSceneLoading::LoadScene() {
    if (mapScreen_) mapScreen_->SetActive(false);
    MetaIslandManager::Instance->CloseAllIslands();
    img_vs->SetLocalScale(0);
    loadingPanel->SetActive(true);
    player.Fill();
    Start(Load());
}

Sequence UIMetaPVPSceneLoading::Load() {
    const std::shared_ptr<SceneLoad> load = LoadSceneInBackground("PVPArenaScene");
    // Held back, or the scene could switch as soon as it is ready and cut the image's pop short.
    load->allowActivation = false;
    bool isIconShown = false;
    while (!load->isDone) {
        const float share = Clamp01(load->progress / SceneLoad::kReady);
        loadingBar1->fillAmount = loadingBar2->fillAmount = share;
        // The share is tested first, so the flag flips only past 0.95, and the sound and tween
        // start a single time although the loop runs on.
        if (share > kNearlyLoaded && !std::exchange(isIconShown, true)) {
            PlayOnce("versus");
            tween::Scale(*img_vs, 1, kIconSeconds).SetEase(Ease::OutBack).OnComplete(this, [load] {
                load->allowActivation = true;
            });
        }
        co_await NextFrame();
    }
}

}  // namespace game
