// Reads everything that ships. Whatever a field's reader can check (an unknown field, a dangling path, a missing text
// or glyph) is logged as an error, and so fails here.
#include "engine/content/blueprint.h"
#include "engine/content/files.h"
#include "support/scene_test.h"

namespace engine {
namespace {

using ShippedContent = SceneTest;

TEST_F(ShippedContent, EveryTemplateAndSceneLoads) {
    for (const std::string& path : ListContent("templates", ".json")) {
        if (const Blueprint* blueprint = LoadTemplateBlueprint(path)) TreeBuilder::Prototype(*blueprint);
    }
    for (const std::string& name : ListContent("scenes", ".json")) {
        if (const Blueprint* blueprint = LoadSceneBlueprint(name)) TreeBuilder::Prototype(*blueprint);
    }
}

}  // namespace
}  // namespace engine
