/*
 * Finds content by relative path and reads it, whole, in part or as parsed JSON. Texts set in
 * memory come before files, and among the folders the first that holds the path wins. Parsed
 * results are kept for the whole run, failures included, so an overlay or a text added after a
 * path was first loaded does not change what the JSON loaders give for it.
 */
#include "engine/content/files.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <set>

#include "engine/core/log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

std::map<std::string, std::string, std::less<>> madeUpFiles;

// Set up at first use, as two folders beside the executable. If the link cannot be read, `home` is
// empty and both are relative to the working directory.
std::vector<fs::path>& Folders() {
    static std::vector<fs::path> folders = [] {
        std::error_code ignored;
        const fs::path home = fs::read_symlink("/proc/self/exe", ignored).parent_path();
        return std::vector{home / "content", home / "assets"};
    }();
    return folders;
}

// Read in one piece, as a stream that grows would hold the file two or three times over while it grows.
std::optional<std::string> ReadFile(const std::string& path, size_t most = std::string::npos) {
    // Opened at the end, so that tellg gives the size before anything is read.
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    if (!file) return std::nullopt;
    std::string bytes(std::min(size_t(file.tellg()), most), '\0');
    file.seekg(0);
    file.read(bytes.data(), std::streamsize(bytes.size()));
    // Cuts off the zeros at the end if fewer bytes arrived than the size promised.
    bytes.resize(size_t(file.gcount()));
    return bytes;
}

}  // namespace

void AddContentOverlay(std::string folder) {
    // The newest overlay goes to the front and hides those added earlier.
    Folders().insert(Folders().begin(), std::move(folder));
}

void SetContentText(std::string path, std::string text) {
    madeUpFiles[std::move(path)] = std::move(text);
}

std::optional<std::string> FindContentFile(std::string_view path) {
    for (const fs::path& folder : Folders()) {
        std::error_code ignored;
        if (const fs::path file = folder / path; fs::is_regular_file(file, ignored)) return file.string();
    }
    return std::nullopt;
}

bool ContentExists(std::string_view path) {
    // Templates ask at every copy, so what was found once is not looked for again.
    static std::set<std::string, std::less<>> known;
    if (known.contains(path)) return true;
    // Only a find is remembered, so a path that is missing now can still turn up later.
    if (!madeUpFiles.contains(path) && !FindContentFile(path)) return false;
    known.emplace(path);
    return true;
}

std::optional<std::string> ReadContentFile(std::string_view path) {
    if (const auto madeUp = madeUpFiles.find(path); madeUp != madeUpFiles.end()) return madeUp->second;
    // An empty path cannot be opened, so a file that was not found gives nullopt.
    return ReadFile(FindContentFile(path).value_or(""));
}

// The size is that of the whole content, not of the part returned: a text of 10 characters asked
// for 4 gives those 4 and the size 10.
std::optional<ContentFileStart> ReadContentFileStart(std::string_view path, size_t bytes) {
    if (const auto madeUp = madeUpFiles.find(path); madeUp != madeUpFiles.end()) {
        return ContentFileStart{madeUp->second.substr(0, bytes), madeUp->second.size()};
    }
    const std::optional<std::string> file = FindContentFile(path);
    std::error_code error;
    const uintmax_t size = file ? fs::file_size(*file, error) : 0;
    std::optional<std::string> start = file && !error ? ReadFile(*file, bytes) : std::nullopt;
    if (!start) return std::nullopt;
    return ContentFileStart{std::move(*start), size_t(size)};
}

// The set sorts the names and lists one that several folders hold only once. With the ending
// ".json", "Balance/Early.json" becomes "Balance/Early". A folder that does not exist adds
// nothing, as its iterator starts at the end.
std::vector<std::string> ListContent(std::string_view folder, std::string_view ending) {
    std::set<std::string> names;
    for (const fs::path& root : Folders()) {
        std::error_code ignored;
        for (const auto& entry : fs::recursive_directory_iterator(root / folder, ignored)) {
            const std::string name = entry.path().lexically_relative(root / folder).generic_string();
            if (name.ends_with(ending) && !entry.is_directory())
                names.insert(name.substr(0, name.size() - ending.size()));
        }
    }
    return {names.begin(), names.end()};
}

const Json* LoadContentJson(std::string_view path) {
    static std::map<std::string, std::optional<Json>, std::less<>> parsed;
    auto found = parsed.find(path);
    if (found == parsed.end()) {
        // Stays as it is when there is no text to parse; otherwise Parse puts its own error here.
        std::string error = "no such file";
        const std::optional<std::string> text = ReadContentFile(path);
        found = parsed.emplace(path, text ? Json::Parse(*text, &error) : std::nullopt).first;
        // The origin points to the map's own key, which stays in place because entries are never
        // erased.
        if (found->second) found->second->SetOrigin(&found->first);
        if (!found->second) LogError("{}: {}", path, error);
    }
    return found->second ? &*found->second : nullptr;
}

const Json* LoadHiddenContentJson(std::string_view path) {
    static std::map<std::string, std::optional<Json>, std::less<>> parsed;
    auto found = parsed.find(path);
    if (found == parsed.end()) {
        std::vector<std::string> files;
        for (const fs::path& folder : Folders()) {
            std::error_code ignored;
            if (const fs::path file = folder / path; fs::is_regular_file(file, ignored)) files.push_back(file.string());
        }
        // `files` runs from the front folder to the back. Usually files[0] is the visible one and
        // files[1] the one it hides, but a text set in memory hides files[0] itself.
        const size_t hidden = madeUpFiles.contains(path) ? 0 : 1;
        const std::optional<std::string> text = hidden < files.size() ? ReadFile(files[hidden]) : std::nullopt;
        std::string error;
        found = parsed.emplace(path, text ? Json::Parse(*text, &error) : std::nullopt).first;
        if (found->second) found->second->SetOrigin(&found->first);
        // Having nothing hidden is normal and is not logged; only text that fails to parse is.
        if (text && !found->second) LogError("{}: {}", path, error);
    }
    return found->second ? &*found->second : nullptr;
}

}  // namespace engine
