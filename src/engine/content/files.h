// Where content lies. A path such as "templates/World/Door.json" or "models/props/door.glb" is looked for in each
// content folder in turn: any overlays, then content/ and assets/ beside the program.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/json.h"

namespace engine {

// Files in `folder` hide those of the same path in the folders known so far.
void AddContentOverlay(std::string folder);
// Makes up a file, which hides any of the same path; for tests.
void SetContentText(std::string path, std::string text);

// The file's place on the disk, for libraries that open it themselves.
std::optional<std::string> FindContentFile(std::string_view path);
bool ContentExists(std::string_view path);
std::optional<std::string> ReadContentFile(std::string_view path);
// The first `bytes` of a file and the size of the whole, for one whose header says what it holds.
struct ContentFileStart {
    std::string bytes;
    size_t size = 0;
};
std::optional<ContentFileStart> ReadContentFileStart(std::string_view path, size_t bytes);
// The sorted names of all files below `folder` that end in `ending`, with neither the folder nor the ending.
std::vector<std::string> ListContent(std::string_view folder, std::string_view ending);

// Parsed once and kept. A missing or broken file is logged once and gives null.
const Json* LoadContentJson(std::string_view path);
// The same for the file of that path that the first one hides; null, without an error, when there is none.
const Json* LoadHiddenContentJson(std::string_view path);

}  // namespace engine
