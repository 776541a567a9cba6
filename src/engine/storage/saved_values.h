// The values that outlive a launch: ints, floats and strings by key. Reads come from memory, and each frame's changes
// reach the disk together or not at all. Until a file is opened the values live in memory alone.
#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/scene/event.h"

namespace engine {

using SavedValue = std::variant<int, float, std::string>;

class SavedValues {
public:
    // The fallback stands in for a value that is missing, of another kind or not finite.
    static int GetInt(std::string_view key, int fallback = 0);
    static float GetFloat(std::string_view key, float fallback = 0);
    static std::string GetString(std::string_view key, std::string_view fallback = "");
    static bool Has(std::string_view key) { return Find(key) != nullptr; }
    // Null when missing; valid until the next change.
    static const SavedValue* Find(std::string_view key);

    // Writing the value that is already there costs nothing.
    static void Set(std::string_view key, SavedValue value);
    static void SetInt(std::string_view key, int value) { Set(key, value); }
    static void SetFloat(std::string_view key, float value) { Set(key, value); }
    static void SetString(std::string_view key, std::string value) { Set(key, std::move(value)); }
    static void Delete(std::string_view key);
    static void DeleteAll();

    // For tools: every key, in order; and the key of each value that has just been set to something new.
    static std::vector<std::string> Keys();
    static inline Event<std::string_view> OnChange;

    // The rest is for the application and the frame function.
    enum class Opening {
        Opened,
        // The file was damaged. It has been moved aside, and the game starts afresh.
        Replaced,
        // Another running copy of the program has it.
        InUse,
        Failed,
    };
    struct OpenResult {
        Opening outcome;
        // Where the damaged file went, or why the opening failed.
        std::string detail;
    };
    // Reads the file. Values set before the call lie over those of the file.
    static OpenResult Open(const std::string& path);
    // Writes the changes since the last commit. A failure is logged once, and they are tried again later.
    static void Commit();
    // Folds the file's journal into it, which takes some milliseconds: for moments when a pause does not show.
    static void Checkpoint();
    // Commits, lets go of the file and empties the memory.
    static void Close();
};

}  // namespace engine
