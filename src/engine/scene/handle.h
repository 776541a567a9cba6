// Safe references. Everything that can go away is an `Entity` with one owner; everybody else keeps a `Handle`, which
// reads as null once the entity is gone. Raw pointers and references are for parameters and locals only: they stay
// valid until the end of the frame, so none may be stored or kept across a `co_await`.
#pragma once

#include <cstdint>
#include <type_traits>

namespace engine {

// Says whether one particular entity still exists.
class Lifetime {
public:
    bool IsAlive() const { return generations_[slot_] == generation_; }
    bool operator==(const Lifetime&) const = default;

private:
    friend class Entity;
    static Lifetime Begin();
    void End();

    // Slot 0 is never handed out and stays at generation 0, so a default lifetime is over.
    static inline uint32_t noSlots_[1] = {};
    static inline uint32_t* generations_ = noSlots_;
    uint32_t slot_ = 0;
    uint32_t generation_ = 1;
};

// The base of objects and components, and of any plain class that is held by handle or listens to events.
class Entity {
public:
    Entity() = default;
    Entity(const Entity&) = delete;
    Entity& operator=(const Entity&) = delete;
    virtual ~Entity() { Expire(); }

    Lifetime GetLifetime() const { return lifetime_; }
    // True from the destroy step on: it may still be read, but hears no event and no callback any more.
    bool HasEnded() const { return hasEnded_; }

protected:
    void MarkEnded() { hasEnded_ = true; }
    // Empties every handle to this entity.
    void Expire() {
        hasEnded_ = true;
        lifetime_.End();
    }

private:
    Lifetime lifetime_ = Lifetime::Begin();
    bool hasEnded_ = false;
};

namespace detail {
// Abandons the running step, which the runtime reports as an error; the game goes on.
[[noreturn]] void ThrowEmptyReference(const char* what);
}  // namespace detail

// T is an entity, or an interface that entities implement; it may be incomplete where the handle is declared.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(decltype(nullptr)) {}
    Handle(T* target) : target_(target) {
        if (!target) return;
        if constexpr (std::is_base_of_v<Entity, T>) {
            lifetime_ = target->GetLifetime();
        } else {
            lifetime_ = dynamic_cast<const Entity&>(*target).GetLifetime();
        }
    }
    template <class U>
        requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>)
    Handle(const Handle<U>& other) : Handle(other.Get()) {}

    T* Get() const { return lifetime_.IsAlive() ? target_ : nullptr; }
    operator T*() const { return Get(); }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!lifetime_.IsAlive()) detail::ThrowEmptyReference(__PRETTY_FUNCTION__);
        return target_;
    }

    // The target as a U, or null when it is gone or something else.
    template <class U>
    U* As() const {
        return dynamic_cast<U*>(Get());
    }

private:
    T* target_ = nullptr;
    Lifetime lifetime_;
};

template <class T>
Handle(T*) -> Handle<T>;

}  // namespace engine
