/*
 * Sets up the settings page in its first frame: Oppo shows the more-games button and wires it to
 * the ad manager, Vivo hides it.
 */
#include "game/services/ov_manager.h"

#include "engine/ui/button.h"
#include "game/services/krv_ad_manager.h"
#include "game/services/sdk_table_scene.h"

namespace game {

REGISTER_COMPONENT(OVManager);

void OVManager::FirstFrameStep() {
    const GamingPlatformType platform = SDKTableScene::gamingPlatformType();
    if (platform == GamingPlatformType::Oppo) {
        MoreExciting->SetActive(true);
        MoreExciting->NeedComponent<Button>().OnClick.Subscribe(this, &OVManager::MoreExcitingFun);
    } else if (platform == GamingPlatformType::Vivo) {
        MoreExciting->SetActive(false);
    }
    // Hidden on every channel until `PopPrivacyObj` asks for it.
    PrivacyObj->SetActive(false);
}

void OVManager::MoreExcitingFun() {
    KRVAdManager::Btn_moreExciting();
}

}  // namespace game
