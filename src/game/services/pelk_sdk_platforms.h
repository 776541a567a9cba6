// How the publisher's SDK is reached on each system. PelkSdk picks one and keeps it on its plug-in object.
#pragma once

#include "game/services/track_event.h"

namespace game {

class PelkSdkInterface {
public:
    virtual ~PelkSdkInterface() = default;
    virtual void Init(const std::string& appId, const std::string& appKey, bool debug) = 0;
    virtual void Track(const TrackEvent& event) = 0;
    virtual std::string GetChannel() = 0;
    virtual void RealName() = 0;
};

// Calls the static methods of the publisher's class in the host.
class PelkSdkAndroid : public PelkSdkInterface {
public:
    static constexpr char PelkSDKJavaClassName[] = "com.tessaly.vanta.PelkAndroid";

    void Init(const std::string& appId, const std::string& appKey, bool debug) override;
    void Track(const TrackEvent& event) override;
    std::string GetChannel() override;
    void RealName() override;
};

// For a native part that takes a function's name and one JSON text.
class PelkSDKMobile : public PelkSdkInterface {
public:
    void Init(const std::string& appId, const std::string& appKey, bool debug) override;
    void Track(const TrackEvent& event) override { Call("track", event.ToJson()); }
    void RealName() override { Call("realName", "{}"); }

protected:
    virtual void Call(std::string_view function, const std::string& value) = 0;
};

// The publisher ships no native part for this system yet.
class PelkSdkIOS : public PelkSDKMobile {
public:
    std::string GetChannel() override;

protected:
    void Call(std::string_view function, const std::string& value) override {}
};

// Where there is no host: only logs.
class PelkSdkEditor : public PelkSdkInterface {
public:
    void Init(const std::string& appId, const std::string& appKey, bool debug) override;
    void Track(const TrackEvent& event) override;
    std::string GetChannel() override;
    void RealName() override {}
};

std::unique_ptr<PelkSdkInterface> MakePelkSdkForThisSystem();

}  // namespace game
