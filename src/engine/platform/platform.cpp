/*
 * Keeps one set of device services for the whole program, together with a queue of host notices
 * and a flag that asks for the end. Getters look the pointers up at call time and fall back to an
 * idle service, so callers get a reference and need no null check. Notices wait in the queue from
 * PostNotice until DeliverNotices raises them.
 */
#include "engine/platform/platform.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/scene/runtime.h"

namespace engine {
namespace {

PlatformServices installed;
std::vector<HostNotice> notices;
bool isQuitting = false;

template <class Service>
Service& OrIdle(Service* service) {
    // One idle object exists per service type and is shared by all who ask while no real one is
    // installed.
    static Service idle;
    return service ? *service : idle;
}

}  // namespace

void Platform::Install(const PlatformServices& services) {
    // Copies the pointers and not the services, so whoever installs them must keep them alive
    // until the next Install.
    installed = services;
    notices.clear();
    isQuitting = false;
}

Host& Platform::GetHost() {
    return OrIdle(installed.host);
}

AnalyticsSdk& Platform::GetAnalytics() {
    return OrIdle(installed.analytics);
}

AttributionSdk& Platform::GetAttribution() {
    return OrIdle(installed.attribution);
}

Haptics& Platform::GetHaptics() {
    return OrIdle(installed.haptics);
}

Notifications& Platform::GetNotifications() {
    return OrIdle(installed.notifications);
}

Device& Platform::GetDevice() {
    return OrIdle(installed.device);
}

void Platform::OpenAddress(const std::string& address) {
    if (IsWebAddress(address)) {
        GetDevice().OpenInBrowser(address);
    } else if (!address.empty()) {
        LogError("Refused to open \"{}\": it is no http or https address", address);
    }
}

void Platform::Quit() {
    isQuitting = true;
}

bool Platform::IsQuitting() {
    return isQuitting;
}

void Platform::PostNotice(HostNotice notice) {
    notices.push_back(std::move(notice));
}

Event<const HostNotice&>& Platform::OnNotice() {
    static Event<const HostNotice&> event;
    return event;
}

void Platform::DeliverNotices() {
    // The queue is emptied before the first handler runs. A notice posted by a handler thus waits
    // for the next call, and cannot upset the loop by growing the vector under it.
    for (const HostNotice& notice : std::exchange(notices, {})) RunGuarded(nullptr, [&] { OnNotice().Raise(notice); });
}

bool IsWebAddress(std::string_view address) {
    // Taken as unsigned so that the bytes of UTF-8 letters, 0x80 and up, do not turn negative and
    // count as control characters.
    const auto isBlankOrControl = [](unsigned char c) { return c <= ' ' || c == 0x7f; };
    return (address.starts_with("http://") || address.starts_with("https://")) &&
           std::ranges::none_of(address, isBlankOrControl);
}

}  // namespace engine
