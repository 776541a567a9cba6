// One build serves one distribution channel. Its settings are a data asset, which a persistent object of the first
// scene hands to every service.
#pragma once

#include "engine/ui/sprite.h"
#include "game/prelude.h"

namespace game {

enum class GamingPlatformType { Oe, _233, mmy, Vivo, Oppo };

// An empty address means that there is nothing to fetch or to open.
struct GamingPlatformTable {
    void Describe(Fields& fields);

    GamingPlatformType gamingPlatformType = GamingPlatformType::Oe;
    // For the publisher's SDK. The key must never be logged.
    std::string AppId_DataUpl, AppKey_DataUpl;
    // The address of the cloud-control document.
    std::string PelkSDKUri;
    std::string TrakelAppKey, TrakelAppChannel;
    Sprite CoverImage;
    std::string privacyPolicyAddress, userAgreementAddress;
};

// For a build that carries the settings of several channels and picks one by its place.
struct SerGamingPlatformStru {
    const GamingPlatformTable& getCurgamingPlatformStruct() const { return gamingPlatforms.at(CurgamingPlatformType); }

    int CurgamingPlatformType = 0;
    std::vector<GamingPlatformTable> gamingPlatforms;
};

class SDKTableScene : public Component {
public:
    void Describe(Fields& fields) override { BIND_FIELDS(fields, CurSDKTable); }
    void FirstFrameStep() override { MakePersistent(GetObject()); }

    // Null, after a logged error, when the first scene had none.
    static SDKTableScene* Instance();
    // Empty settings stand in for missing ones.
    static const GamingPlatformTable& Settings();
    static GamingPlatformType gamingPlatformType() { return Settings().gamingPlatformType; }

    Asset<GamingPlatformTable> CurSDKTable;

private:
    static inline Handle<SDKTableScene> instance_;
};

}  // namespace game
