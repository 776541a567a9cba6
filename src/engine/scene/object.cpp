/*
 * Keeps the scene's tree, in which a parent owns its children and a move passes that ownership
 * from LeaveParent to Adopt. World poses are worked out on demand: a change marks the object and
 * its descendants stale, and the next read rebuilds the pose from the parent's. Watched objects
 * that turn stale are also gathered in a list for TakeMoved. Creating, reparenting or switching an
 * object and adding a component end in Runtime::Refresh, after the links are set.
 */
#include "engine/scene/object.h"

#include <stdexcept>

#include "engine/core/log.h"
#include "engine/scene/runtime.h"

namespace engine {

Object& Object::Create(std::string name, Object* parent) {
    Object& object = *new Object;
    object.name_ = std::move(name);
    (parent ? *parent : Runtime::Root()).Adopt(std::unique_ptr<Object>(&object));
    Runtime::Refresh(object);
    return object;
}

std::string Object::Path() const {
    return Parent() ? Parent()->Path() + "/" + name_ : name_;
}

Object& Object::NeedParent() const {
    if (!Parent()) throw std::logic_error(Path() + " has no parent");
    return *Parent();
}

void Object::SetActive(bool isActive) {
    if (isActive_ == isActive) return;
    isActive_ = isActive;
    Runtime::Refresh(*this);
}

void Object::SetParent(Object* parent, bool keepWorldPose) {
    Object& newParent = parent ? *parent : Runtime::Root();
    if (&newParent == parent_ || !parent_ || isBeingRemoved_ || newParent.isBeingRemoved_) return;
    // A loop would cut the branch off from the root and leave it owning itself. IsInside also
    // counts the object itself, so self-parenting is refused too.
    if (newParent.IsInside(*this)) {
        LogError("{} cannot become a child of {}, which is inside it", Path(), newParent.Path());
        return;
    }
    if (keepWorldPose) {
        const Pose& world = WorldPose();
        const Pose& space = newParent.WorldPose();
        // Solved while the old parent is still linked. With no rotation and unit scales, world x
        // 12 under a parent at x 10 becomes local x 2.
        local_ = {space.InverseTransformPoint(world.position), space.rotation.Inverse() * world.rotation,
                  SafeDivide(world.scale, space.scale)};
    }
    newParent.Adopt(LeaveParent());
    Runtime::Refresh(*this);
}

bool Object::IsInside(const Object& ancestor) const {
    return this == &ancestor || (parent_ && parent_->IsInside(ancestor));
}

std::vector<Handle<Object>> Object::Children() const {
    std::vector<Handle<Object>> snapshot;
    snapshot.reserve(children_.size());
    for (const auto& child : children_) snapshot.emplace_back(child.get());
    return snapshot;
}

int Object::SiblingIndex() const {
    if (!parent_) return 0;
    const auto& siblings = parent_->children_;
    return int(std::ranges::find(siblings, this, &std::unique_ptr<Object>::get) - siblings.begin());
}

void Object::SetSiblingIndex(int index) {
    Object* parent = parent_;
    if (!parent) return;
    std::unique_ptr<Object> self = LeaveParent();
    parent_ = parent;
    // The index counts the siblings left after removal: moving A to 1 in A, B, C gives B, A, C.
    // The parent is unchanged, so the world pose still holds.
    parent->children_.insert(parent->children_.begin() + std::clamp(index, 0, parent->ChildCount()), std::move(self));
}

Object* Object::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    Object* first = FindNearest(path.substr(0, slash));
    // Each step commits to the nearest match. If that Room1 has no Door, "Room1/Door" gives null
    // even when another Room1 has one.
    return first && slash != path.npos ? first->Find(path.substr(slash + 1)) : first;
}

Object* Object::FindNearest(std::string_view name) const {
    std::vector<const Object*> parents;
    for (size_t next = 0; next <= parents.size(); ++next) {
        // Searches level by level: the list grows while it is walked, and step 0 stands for this
        // object.
        for (const auto& child : (next == 0 ? this : parents[next - 1])->children_) {
            if (child->name_ == name) return child.get();
            if (!child->children_.empty()) parents.push_back(child.get());
        }
    }
    return nullptr;
}

void Object::SetLocalPose(const Pose& pose) {
    local_ = pose;
    MarkWorldStale();
}

void Object::SetLocalPosition(Vec3 position) {
    local_.position = position;
    MarkWorldStale();
}

void Object::SetLocalRotation(Quat rotation) {
    local_.rotation = rotation;
    MarkWorldStale();
}

void Object::SetLocalScale(Vec3 scale) {
    local_.scale = scale;
    MarkWorldStale();
}

void Object::SetPosition(Vec3 position) {
    SetLocalPosition(Parent() ? parent_->WorldPose().InverseTransformPoint(position) : position);
}

void Object::SetRotation(Quat rotation) {
    SetLocalRotation(Parent() ? parent_->Rotation().Inverse() * rotation : rotation);
}

Component& Object::AddComponent(const ComponentType& type) {
    Component& component = *components_.emplace_back(type.make());
    // Both links must be set before Refresh, which may run the component's creation step.
    component.object_ = this;
    component.type_ = &type;
    Runtime::Refresh(component);
    return component;
}

void Object::Adopt(std::unique_ptr<Object> child) {
    child->parent_ = this;
    child->MarkWorldStale();
    children_.push_back(std::move(child));
}

std::unique_ptr<Object> Object::LeaveParent() {
    // The index is sought first, since the move leaves a null in the slot and the search could no
    // longer match.
    const auto place = parent_->children_.begin() + SiblingIndex();
    std::unique_ptr<Object> self = std::move(*place);
    parent_->children_.erase(place);
    parent_ = nullptr;
    return self;
}

namespace {

std::vector<Handle<Object>>& Moved() {
    static std::vector<Handle<Object>> moved;
    return moved;
}

}  // namespace

void Object::TakeMoved(std::vector<Handle<Object>>& moved) {
    moved.clear();
    std::swap(moved, Moved());
    std::erase_if(moved, [](const Handle<Object>& object) { return !object; });
    // Clearing the mark lets the object be listed again.
    for (const Handle<Object>& object : moved) object->isListedAsMoved_ = false;
}

void Object::MarkWorldStale() {
    // Reading a pose refreshes its ancestors, so below a stale object everything is stale already.
    if (isWorldStale_) return;
    isWorldStale_ = true;
    // The reader has to read the pose of what it takes: an object that stays stale returns early
    // above and is not listed again.
    if (watchers_ > 0 && !std::exchange(isListedAsMoved_, true)) Moved().emplace_back(this);
    for (const auto& child : children_) child->MarkWorldStale();
}

void Object::RefreshWorldPose() const {
    // Reading the parent's pose first refreshes stale ancestors up to the root, which is what
    // MarkWorldStale relies on when it stops early.
    world_ = parent_ ? parent_->WorldPose() * local_ : local_;
    isWorldStale_ = false;
    ++poseVersion_;
}

}  // namespace engine
