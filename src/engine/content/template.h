// A template is an authored object tree that can be copied into the scene. As a field it is written as the path of a
// file under content/templates ("World/Door"), or as the tree itself. T is the component that its users want of a
// copy, on the root or else below it; or `Object`.
#pragma once

#include "engine/content/fields.h"

namespace engine {

struct Blueprint;

class TemplateBase {
public:
    explicit operator bool() const { return blueprint_ || !path_.empty(); }
    bool operator==(const TemplateBase&) const = default;

    // The name of its root.
    const std::string& Name() const;
    // The authored pose of its root.
    const Pose& AuthoredPose() const;

    static bool Exists(std::string_view path);

protected:
    friend void ReadTemplate(const Source& source, TemplateBase& field);

    Object& Copy(Object* parent, const Pose& pose) const;
    Object& CopyAt(Vec3 position, Quat rotation, Object* parent) const;
    Object& Prototype() const;

    std::string path_;

private:
    const Blueprint& Resolve() const;

    // Set only for a tree written in place; a file is loaded when it is first used.
    const Blueprint* blueprint_ = nullptr;
};

template <class T = Object>
class Template : public TemplateBase {
public:
    Template() = default;
    explicit Template(std::string path) { path_ = std::move(path); }

    // A copy with its authored pose, in the parent's space. Its creation steps run inside the call.
    Handle<T> Instantiate(Object* parent = nullptr) const { return Wanted(Copy(parent, AuthoredPose())); }
    // A copy at a place in the world.
    Handle<T> Instantiate(Vec3 position, Quat rotation, Object* parent = nullptr) const {
        return Wanted(CopyAt(position, rotation, parent));
    }
    Handle<T> Instantiate(Vec3 position) const { return Instantiate(position, AuthoredPose().rotation); }

    // The authored values, on a copy that is outside the scene and never runs a step.
    Handle<const T> Peek() const { return Wanted(Prototype()); }

private:
    static T* Wanted(Object& root) {
        if constexpr (std::is_same_v<T, Object>) {
            return &root;
        } else {
            return root.GetComponentInChildren<T>(true);
        }
    }
};

void ReadTemplate(const Source& source, TemplateBase& field);

template <class T>
void ReadValue(const Source& source, Template<T>& field) {
    ReadTemplate(source, field);
}

}  // namespace engine
