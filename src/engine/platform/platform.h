// What the program needs of the device around it, as small interfaces. Each does nothing by default, so the game runs
// without any; the application puts its own in their place for as long as it lives.
#pragma once

#include <map>
#include <span>
#include <string>
#include <string_view>

#include "engine/scene/event.h"

namespace engine {

// The code of the app that carries the game, reached by class and method name.
class Host {
public:
    virtual ~Host() = default;
    // Gives the method's result as text ("true" and "false" for a bool), or nothing.
    virtual std::string Call(std::string_view className, std::string_view method,
                             std::span<const std::string> arguments) {
        return {};
    }
};

class AnalyticsSdk {
public:
    enum class Progression { Start, Complete, Fail };
    using CustomFields = std::map<std::string, std::string>;

    virtual ~AnalyticsSdk() = default;
    virtual void Initialize() {}
    virtual void SubscribeToAdImpressions() {}
    virtual void DesignEvent(std::string_view name, const CustomFields& fields, bool mergeFields) {}
    virtual void ProgressionEvent(Progression status, std::string_view level) {}
};

class AttributionSdk {
public:
    virtual ~AttributionSdk() = default;
    virtual void SendEvent(std::string_view name) {}
};

enum class HapticType {
    Selection,
    Success,
    Warning,
    Failure,
    LightImpact,
    MediumImpact,
    HeavyImpact,
    RigidImpact,
    SoftImpact,
    None
};

class Haptics {
public:
    virtual ~Haptics() = default;
    virtual void Play(HapticType type) {}
    // The plain one-shot vibration.
    virtual void Vibrate() {}
};

class Notifications {
public:
    struct Channel {
        std::string id, name, description;
        int importance = 0;
    };
    struct Notification {
        std::string channel, title, text, smallIcon, largeIcon;
        // As WallClock counts.
        double fireTime = 0;
    };

    virtual ~Notifications() = default;
    virtual void RegisterChannel(const Channel& channel) {}
    virtual void Schedule(const Notification& notification) {}
    virtual void CancelAll() {}
};

class Device {
public:
    enum class System { Android, IOS, Other };

    virtual ~Device() = default;
    // The system whose host interfaces this device offers.
    virtual System GetSystem() const { return System::Other; }
    // The user's country as two capital letters ("CN"), or nothing when it is not known.
    virtual std::string Region() const { return {}; }
    // The folder for the program's own files, or nothing when there is none.
    virtual std::string DataFolder() const { return {}; }
    virtual void KeepScreenOn(bool isKeptOn) {}
    // Use Platform::OpenAddress, which checks the address first.
    virtual void OpenInBrowser(const std::string& address) {}
};

// A message from the host to a named receiver in the game.
struct HostNotice {
    std::string receiver, method, text;
};

struct PlatformServices {
    Host* host = nullptr;
    AnalyticsSdk* analytics = nullptr;
    AttributionSdk* attribution = nullptr;
    Haptics* haptics = nullptr;
    Notifications* notifications = nullptr;
    Device* device = nullptr;
};

class Platform {
public:
    // Null members go back to doing nothing. Forgets undelivered notices and a request to quit.
    static void Install(const PlatformServices& services);

    static Host& GetHost();
    static AnalyticsSdk& GetAnalytics();
    static AttributionSdk& GetAttribution();
    static Haptics& GetHaptics();
    static Notifications& GetNotifications();
    static Device& GetDevice();

    // Opens an http or https address in the browser. An empty one is ignored, and any other is refused.
    static void OpenAddress(const std::string& address);

    // Ends the program in order, after this frame.
    static void Quit();
    static bool IsQuitting();

    // Notices wait for the start of the next frame, also while the game is paused.
    static void PostNotice(HostNotice notice);
    static Event<const HostNotice&>& OnNotice();
    static void DeliverNotices();
};

bool IsWebAddress(std::string_view address);

}  // namespace engine
