// An object is a named node of the scene's tree, with a pose and a list of components. Its parent owns it, and the
// scene owns those without a parent.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/scene/component.h"

namespace engine {

// The component as a T (a class or an interface), or null. Remembers each answer, so it is cheap in a hot loop.
template <class T>
T* ComponentAs(Component& component);

namespace detail {
enum class Search { Self, Children, Parents, Scene };
// Abandons the running step, as an empty handle does; the error names the object and the class that it lacked.
[[noreturn]] void ThrowMissingComponent(const Object& object, const std::type_info& type, Search search);
}  // namespace detail

class Object final : public Entity {
public:
    // A new, shown, empty object at its parent's origin.
    static Object& Create(std::string name, Object* parent = nullptr);

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool HasTag(std::string_view tag) const { return tag_ == tag; }
    // "Level/Room1/Door"
    std::string Path() const;

    // Showing and hiding. An object is shown when it and all of its ancestors are active.
    bool IsActive() const { return isActive_; }
    bool IsShown() const { return isShown_; }
    void SetActive(bool isActive);

    // The tree.
    Object* Parent() const { return parent_ && !parent_->isSceneRoot_ ? parent_ : nullptr; }
    // One that must be there: a root abandons the running step with an error naming it, as an empty handle does.
    Object& NeedParent() const;
    // A null parent makes it a root of the scene.
    void SetParent(Object* parent, bool keepWorldPose = true);
    void Detach() { SetParent(nullptr); }
    bool IsInside(const Object& ancestor) const;
    int ChildCount() const { return int(children_.size()); }
    Object& Child(int index) const { return *children_.at(index); }
    // A snapshot, which can be walked while the tree changes.
    std::vector<Handle<Object>> Children() const;
    int SiblingIndex() const;
    // An index beyond the last sibling makes it the last.
    void SetSiblingIndex(int index);
    // The descendant with this name or path ("Door", "Room1/Door"), hidden or not; each name is sought nearest first.
    Object* Find(std::string_view path) const;

    // The pose, in the parent's space.
    const Pose& LocalPose() const { return local_; }
    Vec3 LocalPosition() const { return local_.position; }
    Quat LocalRotation() const { return local_.rotation; }
    Vec3 LocalScale() const { return local_.scale; }
    void SetLocalPose(const Pose& pose);
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalScale(Vec3 scale);
    void SetLocalScale(float scale) { SetLocalScale(Vec3::One() * scale); }

    // The pose, in the world.
    const Pose& WorldPose() const {
        if (isWorldStale_) RefreshWorldPose();
        return world_;
    }
    Vec3 Position() const { return WorldPose().position; }
    Quat Rotation() const { return WorldPose().rotation; }
    Vec3 Scale() const { return WorldPose().scale; }
    Vec3 Forward() const { return Rotation() * Vec3::Forward(); }
    Vec3 Right() const { return Rotation() * Vec3::Right(); }
    Vec3 Up() const { return Rotation() * Vec3::Up(); }
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    // Turns +z toward a point; one at the object's own place leaves the rotation alone.
    void LookAt(Vec3 point) { SetRotation(Quat::LookRotation(point - Position(), Rotation())); }
    // Turns about the object's own axes.
    void Rotate(Vec3 eulerDegrees) { SetLocalRotation((local_.rotation * Quat::Euler(eulerDegrees)).Normalized()); }
    // Differs from its last value whenever the world pose may have changed.
    uint32_t PoseVersion() const {
        WorldPose();
        return poseVersion_;
    }
    // For whoever keeps a copy of where objects are, such as the physics code's lookup of colliders. While an object is
    // watched, it is listed whenever its world pose may have changed, once until the list is next taken.
    void Watch() { ++watchers_; }
    void Unwatch() { --watchers_; }
    // The watched objects that may have moved since the last call, less those that are gone. The list has one reader.
    static void TakeMoved(std::vector<Handle<Object>>& moved);

    // Components. Searches go depth first from this object, which is searched even when it is hidden.
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }
    // On a shown object, the creation step runs inside the call.
    template <class T>
    T& AddComponent() {
        return static_cast<T&>(AddComponent(ComponentTypeOf<T>()));
    }
    Component& AddComponent(const ComponentType& type);

    template <class T>
    T* GetComponent() const {
        for (const auto& component : components_) {
            if (T* found = ComponentAs<T>(*component)) return found;
        }
        return nullptr;
    }
    template <class T>
    T* GetComponentInChildren(bool includeHidden = false) const {
        if (T* found = GetComponent<T>()) return found;
        for (const auto& child : children_) {
            if (!includeHidden && !child->isActive_) continue;
            if (T* found = child->template GetComponentInChildren<T>(includeHidden)) return found;
        }
        return nullptr;
    }
    template <class T>
    T* GetComponentInParents(bool includeHidden = false) const {
        for (const Object* object = this; object; object = object->parent_) {
            if (!includeHidden && object != this && !object->isActive_) continue;
            if (T* found = object->GetComponent<T>()) return found;
        }
        return nullptr;
    }
    template <class T>
    std::vector<Handle<T>> GetComponentsInChildren(bool includeHidden = false) const {
        std::vector<Handle<T>> found;
        Collect(found, includeHidden);
        return found;
    }
    // The same searches for a component that must be there. A missing one abandons the running step and logs an
    // error naming this object and T, as an empty handle does, so that a content mistake costs one step, not the game.
    template <class T>
    T& NeedComponent() const {
        return Found(GetComponent<T>(), detail::Search::Self);
    }
    template <class T>
    T& NeedComponentInChildren(bool includeHidden = false) const {
        return Found(GetComponentInChildren<T>(includeHidden), detail::Search::Children);
    }
    template <class T>
    T& NeedComponentInParents(bool includeHidden = false) const {
        return Found(GetComponentInParents<T>(includeHidden), detail::Search::Parents);
    }

private:
    friend class Runtime;
    friend class TreeBuilder;

    Object() = default;
    void Adopt(std::unique_ptr<Object> child);
    std::unique_ptr<Object> LeaveParent();
    Object* FindNearest(std::string_view name) const;
    void MarkWorldStale();
    void RefreshWorldPose() const;

    template <class T>
    T& Found(T* component, detail::Search search) const {
        if (!component) detail::ThrowMissingComponent(*this, typeid(T), isSceneRoot_ ? detail::Search::Scene : search);
        return *component;
    }
    template <class T>
    void Collect(std::vector<Handle<T>>& found, bool includeHidden) const {
        for (const auto& component : components_) {
            if (T* match = ComponentAs<T>(*component)) found.push_back(match);
        }
        for (const auto& child : children_) {
            if (includeHidden || child->isActive_) child->Collect(found, includeHidden);
        }
    }

    std::string name_;
    std::string tag_;
    Object* parent_ = nullptr;
    std::vector<std::unique_ptr<Object>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    Pose local_;
    mutable Pose world_;
    mutable uint32_t poseVersion_ = 0;
    uint32_t watchers_ = 0;
    bool isListedAsMoved_ = false;
    mutable bool isWorldStale_ = true;
    bool isActive_ = true;
    bool isShown_ = false;
    bool isSceneRoot_ = false;
    bool isPersistent_ = false;
    bool isBeingRemoved_ = false;
};

template <class T>
T* ComponentAs(Component& component) {
    // For each component class: the distance from its Component part to its T part, or one of these two marks.
    constexpr int kUnknown = 1, kUnrelated = 3;
    static std::vector<int> offsets;
    const size_t index = component.Type().index;
    if (index >= offsets.size()) offsets.resize(index + 1, kUnknown);
    auto* bytes = reinterpret_cast<char*>(&component);
    if (offsets[index] == kUnknown) {
        T* cast = dynamic_cast<T*>(&component);
        offsets[index] = cast ? int(reinterpret_cast<const char*>(cast) - bytes) : kUnrelated;
    }
    return offsets[index] == kUnrelated ? nullptr : reinterpret_cast<T*>(bytes + offsets[index]);
}

inline Vec3 Component::Position() const {
    return object_->Position();
}
inline void Component::SetPosition(Vec3 position) {
    object_->SetPosition(position);
}
inline Quat Component::Rotation() const {
    return object_->Rotation();
}
inline void Component::SetRotation(Quat rotation) {
    object_->SetRotation(rotation);
}
inline Vec3 Component::Forward() const {
    return object_->Forward();
}

template <class T>
T* Component::GetComponent() const {
    return object_->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeHidden) const {
    return object_->GetComponentInChildren<T>(includeHidden);
}
template <class T>
T* Component::GetComponentInParents(bool includeHidden) const {
    return object_->GetComponentInParents<T>(includeHidden);
}
template <class T>
std::vector<Handle<T>> Component::GetComponentsInChildren(bool includeHidden) const {
    return object_->GetComponentsInChildren<T>(includeHidden);
}
template <class T>
T& Component::NeedComponent() const {
    return object_->NeedComponent<T>();
}
template <class T>
T& Component::NeedComponentInChildren(bool includeHidden) const {
    return object_->NeedComponentInChildren<T>(includeHidden);
}
template <class T>
T& Component::NeedComponentInParents(bool includeHidden) const {
    return object_->NeedComponentInParents<T>(includeHidden);
}

}  // namespace engine
