/*
 * Starts the publisher's SDK in two steps and forwards calls to it. `Init` stores a callback on
 * the persistent plug-in object and adds a loader, whose first frame makes the implementation,
 * runs the callback and removes the loader. From then on `Attached` finds the implementation, and
 * the tracking calls go through it.
 */
#include "game/services/pelk_sdk.h"

#include "game/services/pelk_sdk_platforms.h"

namespace game {
namespace {

// Carries the implementation, on the plug-in object.
class PelkGameObject : public Component {
public:
    static inline Handle<PelkGameObject> Instance;

    void CreationStep() override { MakePersistent(GetObject()); }

    std::unique_ptr<PelkSdkInterface> Pelksdk;
    // Of the latest `Init`.
    std::function<void()> OnDLLLoaded;
};

class CompiledPelkLoader : public Component {
public:
    void FirstFrameStep() override {
        PelkGameObject& plugIn = *PelkGameObject::Instance;
        // Has to be set before `OnDLLLoaded` runs, because that callback reaches the
        // implementation through `Attached()`.
        if (!plugIn.Pelksdk) plugIn.Pelksdk = MakePelkSdkForThisSystem();
        PelkSdk::LogVersion();
        plugIn.OnDLLLoaded();
        Destroy(this);
    }
};

PelkSdkInterface* Attached() {
    return PelkGameObject::Instance ? PelkGameObject::Instance->Pelksdk.get() : nullptr;
}

}  // namespace

void PelkSdk::Init(const std::string& appId, const std::string& appKey, bool debug, OnInitDelegate onInit) {
    if (isInit()) {
        LogInfo("PelkSDK is init");
        return onInit(false, "PelkSDK is init");
    }
    // An empty key passes, and the shorter overloads of `Init` rely on that.
    if (appId.empty()) return onInit(false, "appId cannot be null or empty!");

    Handle<PelkGameObject>& plugIn = PelkGameObject::Instance;
    if (!plugIn) plugIn = &Object::Create("VantaPelkSDKPlugin").AddComponent<PelkGameObject>();
    // Captures copies, since the callback runs after `Init` has returned and its reference
    // arguments may be gone.
    plugIn->OnDLLLoaded = [=] {
        Attached()->Init(appId, appKey, debug);
        onInit(true, {});
    };
    plugIn->GetObject().AddComponent<CompiledPelkLoader>();
}

bool PelkSdk::isInit() {
    return Attached() != nullptr;
}

void PelkSdk::Track(const TrackEvent& event) {
    if (isInit()) {
        Attached()->Track(event);
    } else {
        LogInfo("PelkSDK is not init; need call Init Function");
    }
}

void PelkSdk::OnAd(const std::string& adName, const AdInfo& adInfo) {
    TrackEvent event(adName);
    // A key that occurs twice in `adInfo` is logged and keeps its first value.
    for (const auto& [key, value] : adInfo) event.AddCallbackParameter(key, value);
    Track(event);
}

void PelkSdk::RealName() {
    if (isInit()) Attached()->RealName();
}

std::string PelkSdk::GetChannel() {
    return isInit() ? Attached()->GetChannel() : std::string();
}

void PelkSdk::LogVersion() {
    LogInfo("Using PelkSDK Vanta Sdk v{}", SdkVersion);
}

}  // namespace game
