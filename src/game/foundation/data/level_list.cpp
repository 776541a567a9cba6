/*
 * Binds the map lists and turns a level's name into its map template. Names are checked while the
 * data is being described, so a missing map is reported then and not first when Map is called.
 */
#include "game/foundation/data/level_list.h"

namespace game {
namespace {

void RequireMap(Fields& fields, const std::string& path) {
    if (!TemplateBase::Exists(path)) fields.Fail(fmt::format("there is no map {}", path));
}

}  // namespace

void LongLevelData::Describe(Fields& fields) {
    BIND_FIELDS(fields, levelName, boss);
    RequireMap(fields, LevelList::kMapFolder + levelName);
}

Template<> LongLevelData::Map() const {
    return Template<>(LevelList::kMapFolder + levelName);
}

void LevelList::Describe(Fields& fields) {
    BIND_FIELDS(fields, levels, tutorialLevel);
    // An empty tutorialLevel is allowed and skips the check.
    if (!tutorialLevel.empty()) RequireMap(fields, kMapFolder + tutorialLevel);
    if (levels.empty()) {
        fields.Fail("needs at least one level");
        // At divides by the list's size, so a blank entry keeps the list from being empty after
        // the failure.
        levels.emplace_back();
    }
}

const LongLevelData& LevelList::At(int level) const {
    // With 10 levels, level 12 gives the entry at index 2.
    return levels[size_t(level) % levels.size()];
}

void PVPLevelData::Describe(Fields& fields) {
    BIND_FIELDS(fields, levelName, levelImage);
    RequireMap(fields, kMapFolder + levelName);
}

Template<> PVPLevelData::Map() const {
    return Template<>(kMapFolder + levelName);
}

void PVPLevelList::Describe(Fields& fields) {
    BIND_FIELDS(fields, PvpLevelData);
}

}  // namespace game
