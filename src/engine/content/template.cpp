/*
 * Resolves a template to its blueprint and has TreeBuilder make copies or a prototype from it.
 * Name, pose and copies go through Resolve, so a file is asked for on use, while ReadTemplate
 * merely checks that it exists.
 */
#include "engine/content/template.h"

#include <stdexcept>

#include "engine/content/blueprint.h"
#include "engine/content/files.h"
#include "engine/core/log.h"

namespace engine {

const std::string& TemplateBase::Name() const {
    return Resolve().name;
}

const Pose& TemplateBase::AuthoredPose() const {
    return Resolve().pose;
}

bool TemplateBase::Exists(std::string_view path) {
    return ContentExists(fmt::format("templates/{}.json", path));
}

Object& TemplateBase::Copy(Object* parent, const Pose& pose) const {
    return TreeBuilder::Instantiate(Resolve(), parent, pose);
}

Object& TemplateBase::CopyAt(Vec3 position, Quat rotation, Object* parent) const {
    const Pose space = parent ? parent->WorldPose() : Pose{};
    // Converts the world place for Copy: with an unturned, unscaled parent at x = 10, x = 12
    // becomes 2.
    return Copy(parent,
                {space.InverseTransformPoint(position), space.rotation.Inverse() * rotation, AuthoredPose().scale});
}

Object& TemplateBase::Prototype() const {
    return TreeBuilder::Prototype(Resolve());
}

const Blueprint& TemplateBase::Resolve() const {
    // An empty template has neither path nor blueprint and ends in the exception.
    const Blueprint* blueprint = path_.empty() ? blueprint_ : LoadTemplateBlueprint(path_);
    if (!blueprint) throw std::runtime_error(fmt::format("there is no template \"{}\"", path_));
    return *blueprint;
}

void ReadTemplate(const Source& source, TemplateBase& field) {
    // A failed read thus leaves an empty template, not the former one.
    field = {};
    if (source.value.IsObject()) {
        field.blueprint_ = LoadInlineBlueprint(source);
        // Reading it now reports its mistakes with those of its file, not in the middle of a game.
        field.Prototype();
    } else if (source.Expect(TemplateBase::Exists(source.value.AsString()), "the path of a template")) {
        field.path_ = source.value.AsString();
    }
}

}  // namespace engine
