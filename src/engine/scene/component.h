// A component is one behaviour or one piece of data on an object, which owns it. The runtime calls its steps:
//
//   creation     once, as soon as its object is first shown: inside the call that copies a template, parents before
//                children and in the order of the components
//   enable       whenever it becomes live (enabled, on a shown object), and disable whenever that ends
//   first frame  once, at the start of the first frame in which it is live
//   physics, frame, late   every frame while it is live; the physics step not while the game is paused
//   destroy      once, when it is removed, if its creation step ran
//
// A class that content may name is registered in its source file with `REGISTER_COMPONENT(Name);`.
#pragma once

#include <memory>
#include <string_view>
#include <typeinfo>

#include "engine/core/math.h"
#include "engine/scene/event.h"
#include "engine/scene/handle.h"
#include "engine/scene/sequence.h"

namespace engine {

class Collider;
class Component;
class Fields;
class Object;

// What the runtime knows about one component class.
struct ComponentType {
    int index;
    const std::type_info& info;
    Component* (*make)();
    int stepOrder;
    bool hasPhysicsStep, hasFrameStep, hasLateStep;
    bool hearsContacts, hearsContactStays;
};

class Component : public Entity {
public:
    // Per-frame steps of classes with a lower number run first; redeclare it in a class to move that class.
    static constexpr int kStepOrder = 0;

    // Lists the authored fields, after those of the base class: see fields.h. Runs before any step.
    virtual void Describe(Fields& fields) {}

    virtual void CreationStep() {}
    virtual void EnableStep() {}
    virtual void FirstFrameStep() {}
    virtual void PhysicsStep() {}
    virtual void FrameStep() {}
    virtual void LateStep() {}
    virtual void DisableStep() {}
    virtual void DestroyStep() {}
    // The program is about to end; the disable and destroy steps follow.
    virtual void QuitStep() {}
    // The program was put into the background (true) or came back (false).
    virtual void SuspendStep(bool isSuspended) {}

    // A collider of this object and `other` touch, and at least one of the two is a trigger.
    virtual void ContactBegan(Collider& other) {}
    virtual void ContactStays(Collider& other) {}
    virtual void ContactEnded(Collider& other) {}

    Object& GetObject() const { return *object_; }
    const ComponentType& Type() const { return *type_; }

    bool IsEnabled() const { return isEnabled_; }
    void SetEnabled(bool isEnabled);
    // Enabled, and on an object that is shown.
    bool IsLive() const { return isLive_; }
    // Its creation step has begun.
    bool IsCreated() const { return isCreated_; }

    // Starts a sequence that this component owns. On a hidden object nothing runs.
    SequenceHandle Start(Sequence sequence);
    // Calls `callback` after `seconds` of game time, as a sequence of this component.
    SequenceHandle After(float seconds, std::function<void()> callback);
    void StopSequences();

    // Shorthands for the same operations of the object.
    Vec3 Position() const;
    void SetPosition(Vec3 position);
    Quat Rotation() const;
    void SetRotation(Quat rotation);
    Vec3 Forward() const;
    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeHidden = false) const;
    template <class T>
    T* GetComponentInParents(bool includeHidden = false) const;
    template <class T>
    std::vector<Handle<T>> GetComponentsInChildren(bool includeHidden = false) const;
    // The same searches for a component that must be there: see Object::NeedComponent.
    template <class T>
    T& NeedComponent() const;
    template <class T>
    T& NeedComponentInChildren(bool includeHidden = false) const;
    template <class T>
    T& NeedComponentInParents(bool includeHidden = false) const;

private:
    friend class Object;
    friend class Runtime;
    friend struct RunningSequence;

    Object* object_ = nullptr;
    const ComponentType* type_ = nullptr;
    // Counts the calls of StopSequences; a sequence started under an earlier count is over.
    uint32_t sequenceEpoch_ = 0;
    uint8_t listedIn_ = 0;
    bool isEnabled_ = true;
    bool isCreated_ = false;
    bool isLive_ = false;
    bool awaitsFirstFrame_ = false;
    bool hadFirstFrame_ = false;
    bool isBeingRemoved_ = false;
};

namespace detail {
int NextComponentTypeIndex();
bool RegisterComponent(std::string_view name, const ComponentType& type);
}  // namespace detail

template <class T>
const ComponentType& ComponentTypeOf() {
    // An inherited member's address has the type of the class that declares it, which tells an override from none.
    using Step = void (Component::*)();
    using Contact = void (Component::*)(Collider&);
    constexpr bool hearsStays = !requires { requires std::is_same_v<decltype(&T::ContactStays), Contact>; };
    static const ComponentType type{
        .index = detail::NextComponentTypeIndex(),
        .info = typeid(T),
        .make = []() -> Component* { return new T; },
        .stepOrder = T::kStepOrder,
        .hasPhysicsStep = !requires {requires std::is_same_v<decltype(&T::PhysicsStep), Step>;
}
, .hasFrameStep = !requires { requires std::is_same_v<decltype(&T::FrameStep), Step>; }, .hasLateStep = !requires {
    requires std::is_same_v<decltype(&T::LateStep), Step>;
}, .hearsContacts = hearsStays || !requires {
    requires std::is_same_v<decltype(&T::ContactBegan), Contact>;
    requires std::is_same_v<decltype(&T::ContactEnded), Contact>;
}, .hearsContactStays = hearsStays,
};  // namespace engine
return type;
}

// Null when no class is registered under that name.
const ComponentType* FindComponentType(std::string_view name);

#define REGISTER_COMPONENT(T)                           \
    [[maybe_unused]] static const bool kRegistered##T = \
        ::engine::detail::RegisterComponent(#T, ::engine::ComponentTypeOf<T>())

}  // namespace engine
