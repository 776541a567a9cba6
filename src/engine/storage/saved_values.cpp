/*
 * Keeps the saved values in one map in memory, beside a set of the keys whose changes have yet to
 * be committed. Setting and deleting touch just these two; Commit hands both to the SaveFile,
 * which looks up each key and deletes those that the map no longer has. The state is static and
 * has no lock, so calls from several threads must not overlap.
 */
#include "engine/storage/saved_values.h"

#include <cmath>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/storage/save_file.h"

namespace engine {
namespace {

constexpr int kCommitsBetweenRetries = Time::kFramesPerSecond;

struct Store {
    SaveFile::Values values;
    SaveFile::Keys changed;
    std::unique_ptr<SaveFile> file;
    bool isFailing = false;
    int commitsUntilRetry = 0;
};

Store store;

template <class T>
const T* FindAs(std::string_view key) {
    return std::get_if<T>(SavedValues::Find(key));
}

}  // namespace

const SavedValue* SavedValues::Find(std::string_view key) {
    const auto found = store.values.find(key);
    return found == store.values.end() ? nullptr : &found->second;
}

int SavedValues::GetInt(std::string_view key, int fallback) {
    const int* value = FindAs<int>(key);
    return value ? *value : fallback;
}

float SavedValues::GetFloat(std::string_view key, float fallback) {
    const float* value = FindAs<float>(key);
    return value && std::isfinite(*value) ? *value : fallback;
}

std::string SavedValues::GetString(std::string_view key, std::string_view fallback) {
    const std::string* value = FindAs<std::string>(key);
    return value ? *value : std::string(fallback);
}

std::vector<std::string> SavedValues::Keys() {
    std::vector<std::string> keys;
    for (const auto& [key, value] : store.values) keys.push_back(key);
    return keys;
}

void SavedValues::Set(std::string_view key, SavedValue value) {
    // Equality includes the kind: an int 1 over a float 1 is a change, and so is NaN over NaN.
    if (const SavedValue* old = Find(key); old && *old == value) return;
    store.values.insert_or_assign(std::string(key), std::move(value));
    OnChange.Raise(key);
    store.changed.emplace(key);
}

void SavedValues::Delete(std::string_view key) {
    const auto found = store.values.find(key);
    if (found == store.values.end()) return;
    // Comes before the erase, since `key` may be a view of the very string that goes with the
    // entry.
    store.changed.emplace(key);
    store.values.erase(found);
}

void SavedValues::DeleteAll() {
    for (const auto& [key, value] : store.values) store.changed.insert(key);
    store.values.clear();
}

SavedValues::OpenResult SavedValues::Open(const std::string& path) {
    auto file = std::make_unique<SaveFile>();
    SaveFile::Values read;
    const OpenResult result = file->Open(path, read);
    if (result.outcome == Opening::Opened || result.outcome == Opening::Replaced) {
        store.changed.clear();
        // Has to precede the merge, which keeps what is in memory: with {a: 1} here and {a: 2, b:
        // 3} in the file, the result is {a: 1, b: 3} and just `a` awaits writing.
        for (const auto& [key, value] : store.values) store.changed.insert(key);
        store.values.merge(read);
        store.file = std::move(file);
    }
    return result;
}

void SavedValues::Commit() {
    if (store.changed.empty()) return;
    // The changes of frames that pass while the journal is folded in wait, and go in together with a later frame's.
    if (store.file && store.file->IsFolding()) return;
    if (store.isFailing && --store.commitsUntilRetry > 0) return;

    // Without a file the keys can be dropped, as Open marks every value in memory again.
    if (!store.file || store.file->Write(store.values, store.changed)) {
        if (std::exchange(store.isFailing, false)) LogInfo("Saving works again");
        store.changed.clear();
        return;
    }
    if (!std::exchange(store.isFailing, true)) LogError("Could not save, will try again: {}", store.file->LastError());
    store.commitsUntilRetry = kCommitsBetweenRetries;
    // Afterwards the journal is written from its start, in room that it already has.
    Checkpoint();
}

void SavedValues::Checkpoint() {
    if (store.file) store.file->Checkpoint();
}

void SavedValues::Close() {
    if (store.file) store.file->WaitForFolding();
    // Lets the last commit try at once, even in the middle of the wait after a failure.
    store.commitsUntilRetry = 0;
    Commit();
    store = {};
}

}  // namespace engine
