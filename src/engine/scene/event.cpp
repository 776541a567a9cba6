#include "engine/scene/event.h"

#include <algorithm>

namespace engine {

void EventBase::Unsubscribe(const Entity* owner) {
    for (const auto& listener : listeners_) {
        if (listener->owner == owner) listener->owner = nullptr;
    }
}

bool EventBase::HasListeners() const {
    return std::ranges::any_of(listeners_, [](const auto& listener) { return listener->IsListening(); });
}

void EventBase::Clear() {
    for (const auto& listener : listeners_) listener->owner = nullptr;
}

void EventBase::Add(Listener* listener, const Entity* owner, MethodKey method) {
    listener->owner = owner;
    listener->method = method;
    // Ended subscriptions are swept only when the list would grow, which keeps subscribing cheap and the list bounded.
    if (raises_ == 0 && listeners_.size() == listeners_.capacity()) {
        std::erase_if(listeners_, [](const auto& old) { return !old->IsListening(); });
    }
    listeners_.emplace_back(listener);
}

EventBase::Listener* EventBase::Find(const Entity* owner, MethodKey method) const {
    for (size_t i = listeners_.size(); owner && i-- > 0;) {
        if (listeners_[i]->owner == owner && listeners_[i]->method == method) return listeners_[i].get();
    }
    return nullptr;
}

void Callback::operator()() const {
    if (!*this) return;
    // The call may overwrite the very callback that is running.
    const auto function = function_;
    function();
}

}  // namespace engine
