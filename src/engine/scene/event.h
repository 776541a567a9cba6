// Events are raised synchronously, in subscription order, and may nest. Anything may subscribe, unsubscribe or be
// removed during a raise; a listener added during one does not hear it. A subscription ends with its owner, so there
// is no need to unsubscribe in a destroy step.
//
//     Event<const DeathData&> OnDeathEvent;
//     enemy->OnDeathEvent.Subscribe(this, &Room::CountKill);
//     enemy->OnDeathEvent.Subscribe(this, [this](const DeathData&) { ++kills; });
//     OnDeathEvent.Raise(data);
#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/handle.h"

namespace engine {

// What all events share, whatever their arguments.
class EventBase {
public:
    EventBase() = default;
    EventBase(const EventBase&) = delete;
    EventBase& operator=(const EventBase&) = delete;

    // Ends every subscription of `owner`.
    void Unsubscribe(const Entity* owner);
    // Ends the latest subscription of this method of `owner`.
    template <class Class, class Method>
    void Unsubscribe(const Entity* owner, Method Class::* method) {
        if (Listener* listener = Find(owner, KeyOf(method))) listener->owner = nullptr;
    }
    template <class Class, class Method>
    bool IsSubscribed(const Entity* owner, Method Class::* method) const {
        return Find(owner, KeyOf(method)) != nullptr;
    }
    bool HasListeners() const;
    void Clear();

protected:
    using MethodKey = std::array<uintptr_t, 2>;

    struct Listener {
        virtual ~Listener() = default;
        bool IsListening() const { return owner && !owner->HasEnded(); }

        Handle<const Entity> owner;
        MethodKey method{};
    };

    // Keeps the list from being compacted while it is walked.
    struct Raising {
        explicit Raising(EventBase& event) : event(event) { ++event.raises_; }
        ~Raising() { --event.raises_; }
        EventBase& event;
    };

    template <class Method>
    static MethodKey KeyOf(Method method) {
        static_assert(sizeof(Method) == sizeof(MethodKey));
        MethodKey key;
        std::memcpy(key.data(), &method, sizeof method);
        return key;
    }

    void Add(Listener* listener, const Entity* owner, MethodKey method);

    std::vector<std::unique_ptr<Listener>> listeners_;

private:
    Listener* Find(const Entity* owner, MethodKey method) const;

    int raises_ = 0;
};

template <class... Args>
class Event : public EventBase {
public:
    // `callback` is a method of `owner` or any callable; it takes either all of the arguments or none.
    template <class Owner, class Callback>
    void Subscribe(Owner* owner, Callback callback) {
        if constexpr (std::is_member_function_pointer_v<Callback>) {
            auto bound = [owner, callback]([[maybe_unused]] Args... args) {
                if constexpr (std::is_invocable_v<Callback, Owner*, Args...>) {
                    (owner->*callback)(args...);
                } else {
                    (owner->*callback)();
                }
            };
            Add(new CallableListener<decltype(bound)>(bound), owner, KeyOf(callback));
        } else {
            Add(new CallableListener<Callback>(std::move(callback)), owner, {});
        }
    }

    void Raise(Args... args) {
        const Raising raising(*this);
        for (size_t i = 0, count = listeners_.size(); i < count; ++i) {
            if (listeners_[i]->IsListening()) static_cast<TypedListener&>(*listeners_[i]).Call(args...);
        }
    }

private:
    struct TypedListener : Listener {
        virtual void Call(Args... args) = 0;
    };

    template <class Callable>
    struct CallableListener final : TypedListener {
        explicit CallableListener(Callable callable) : callable(std::move(callable)) {}
        void Call([[maybe_unused]] Args... args) override {
            if constexpr (std::is_invocable_v<Callable&, Args...>) {
                callable(args...);
            } else {
                callable();
            }
        }
        Callable callable;
    };
};

// Something to call later, on behalf of an owner: calling it does nothing when it is empty or the owner is gone.
//
//     camera->MoveToPlayer(0.2f, {this, [this] { Leave(); }});
//     camera->MoveToPlayer(0.2f, {this, &Keeper::Leave});
class Callback {
public:
    Callback() = default;
    Callback(decltype(nullptr)) {}
    template <class Owner, class Callable>
    Callback(Owner* owner, Callable callable) : owner_(owner) {
        if constexpr (std::is_member_function_pointer_v<Callable>) {
            function_ = [owner, callable] { (owner->*callable)(); };
        } else {
            function_ = std::move(callable);
        }
    }

    explicit operator bool() const { return owner_ && !owner_->HasEnded() && function_; }
    void operator()() const;

private:
    Handle<const Entity> owner_;
    std::function<void()> function_;
};

}  // namespace engine
