// The SQLite file behind SavedValues, which owns it. It stays locked against other programs while it is open.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>

#include "engine/storage/saved_values.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class SaveFile {
public:
    using Values = std::map<std::string, SavedValue, std::less<>>;
    using Keys = std::set<std::string, std::less<>>;

    SaveFile() = default;
    SaveFile(const SaveFile&) = delete;
    SaveFile& operator=(const SaveFile&) = delete;
    ~SaveFile();

    SavedValues::OpenResult Open(const std::string& path, Values& values);
    // Stores the values of `changed` in one transaction; a key without a value is deleted.
    bool Write(const Values& values, const Keys& changed);
    void Checkpoint();
    const std::string& LastError() const { return lastError_; }

private:
    // These give an SQLite result code.
    int Connect(const std::string& path, Values& values);
    int Read(Values& values);
    int WriteOne(const std::string& key, const SavedValue* value);
    int Execute(const char* sql);
    int PageSize();
    void Disconnect();

    int lock_ = -1;
    sqlite3* database_ = nullptr;
    sqlite3_stmt* put_ = nullptr;
    sqlite3_stmt* erase_ = nullptr;
    std::string lastError_;
};

}  // namespace engine
