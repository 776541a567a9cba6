// Scenes and templates, parsed once into trees that can be built any number of times. For the engine and the content
// check; game code uses template.h and scene.h. Each node of the JSON tree may have:
//
//   "name", "tag", "active", "position", "rotation" (degrees), "scale"
//   "components"  {"Model": {...}, "BoxCollider": {...}, "BoxCollider#2": {"enabled": false}}, in this order;
//                 "Player": {"class": "PlayerPVP"} puts a subclass in an inherited one's place, with its fields
//   "children"    [...]
//   "extends"     the path of a template to start from: components merge by key and then by field (null drops one),
//                 children by name ("remove": true drops one), and what is new goes last; a file that extends its
//                 own path starts from the one that it hides in the content folders
//   "overrides"   {"Room1/Door": {...}}: merges into a descendant, found by name or path
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/content/fields.h"

namespace engine {

struct Blueprint {
    struct Part {
        std::string key;
        const ComponentType* type;
        Json fields;
        bool isEnabled = true;
    };

    // "templates/World/Door.json: Door/Mesh"
    std::string place;
    std::string name;
    std::string tag;
    bool isActive = true;
    Pose pose;
    std::vector<Part> components;
    std::vector<Blueprint> children;
    // Built on demand by TreeBuilder::Prototype.
    mutable std::shared_ptr<Object> prototype;
};

// These give null, after one logged error, for a file that is missing or no JSON.
const Blueprint* LoadTemplateBlueprint(std::string_view path);
const Blueprint* LoadSceneBlueprint(std::string_view name);
// A template written in the place of a field's value.
const Blueprint* LoadInlineBlueprint(const Source& source);

// Lays the members of `changes` over those of `base`, going into records and replacing everything else.
void MergeRecords(Json& base, const Json& changes);

class TreeBuilder {
public:
    // Builds a copy in the scene and runs its creation steps. The pose is in the parent's space.
    static Object& Instantiate(const Blueprint& blueprint, Object* parent, const Pose& pose);
    // Makes the blueprint's children the roots of the scene.
    static void PopulateScene(const Blueprint& scene);
    // A copy outside the scene, which never runs a step.
    static Object& Prototype(const Blueprint& blueprint);

private:
    static std::unique_ptr<Object> Build(const Blueprint& blueprint);
    static std::unique_ptr<Object> BuildBare(const Blueprint& blueprint);
    static void ReadFields(const Blueprint& blueprint, Object& object);
};

}  // namespace engine
