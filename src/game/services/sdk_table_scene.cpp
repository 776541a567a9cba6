/*
 * Finds the settings component when it is first needed and reads the channel's settings through
 * it, so no service has to know the scene.
 */
#include "game/services/sdk_table_scene.h"

namespace game {

REGISTER_COMPONENT(SDKTableScene);

void GamingPlatformTable::Describe(Fields& fields) {
    BIND_FIELDS(fields, gamingPlatformType, AppId_DataUpl, AppKey_DataUpl, PelkSDKUri, TrakelAppKey, TrakelAppChannel,
                CoverImage, privacyPolicyAddress, userAgreementAddress);
}

SDKTableScene* SDKTableScene::Instance() {
    if (!instance_) instance_ = FindInScene<SDKTableScene>();
    if (!instance_) LogError("SDKTableScene预制件未添加到第一场景");
    return instance_;
}

const GamingPlatformTable& SDKTableScene::Settings() {
    static const GamingPlatformTable kEmpty;
    const SDKTableScene* scene = Instance();
    // The reference is valid either way: without a scene object or asset it names the static empty
    // table.
    return scene && scene->CurSDKTable ? *scene->CurSDKTable : kEmpty;
}

}  // namespace game
