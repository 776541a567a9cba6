/*
 * Passes calls without arguments to the host's class and filters its notices by receiver and
 * method.
 */
#include "game/services/host_activity.h"

#include "engine/platform/platform.h"

namespace game::HostActivity {

void Call(std::string_view method) {
    Platform::GetHost().Call(kClassName, method, {});
}

bool Ask(std::string_view method) {
    return Platform::GetHost().Call(kClassName, method, {}) == "true";
}

void Listen(Entity& owner, std::string receiver, std::string method, std::function<void(const std::string&)> handler) {
    // The names and the handler are captured by value, because notices come after Listen has
    // returned.
    Platform::OnNotice().Subscribe(&owner, [=](const HostNotice& notice) {
        if (notice.receiver == receiver && notice.method == method) handler(notice.text);
    });
}

}  // namespace game::HostActivity
