#include "engine/storage/save_file.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <limits>
#include <utility>

namespace engine {
namespace {

namespace fs = std::filesystem;
using Opening = SavedValues::Opening;

// A commit puts every page that it changes into the journal, and a running boost changes its timer every frame: small
// pages keep that to about half a kilobyte a frame. Folding the journal back into the file waits for the disk in
// proportion to what it holds, so SQLite does it every 500 pages (a few seconds of a fight, about 3 ms here), and each
// scene change does it too.
constexpr int kPageBytes = 512;
constexpr const char* kSetUp = R"(
    PRAGMA locking_mode = EXCLUSIVE;
    PRAGMA page_size = {0};
    PRAGMA journal_mode = WAL;
    PRAGMA synchronous = NORMAL;
    PRAGMA wal_autocheckpoint = 500;
    CREATE TABLE IF NOT EXISTS saved (key TEXT PRIMARY KEY, value) WITHOUT ROWID;
)";
// A file of larger pages is rebuilt once; should that fail (a full disk), it goes on as it is.
constexpr const char* kRebuild = R"(
    PRAGMA journal_mode = DELETE;
    PRAGMA page_size = {0};
    VACUUM;
)";

// A full disk or a missing permission is no reason to give up on a file.
bool MeansDamage(int code) {
    return code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR;
}

std::string TextAt(sqlite3_stmt* row, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
    return text ? std::string(text, sqlite3_column_bytes(row, column)) : std::string();
}

// Gives the new path, or nothing when the file could not be moved.
std::string MoveAside(const std::string& path) {
    std::error_code error;
    std::string aside;
    for (int number = 1; aside.empty() || fs::exists(aside, error); ++number) {
        aside = fmt::format("{}.damaged-{}", path, number);
    }
    fs::rename(path, aside, error);
    if (error) return {};
    fs::rename(path + "-wal", aside + "-wal", error);
    return aside;
}

}  // namespace

SaveFile::~SaveFile() {
    Disconnect();
    if (lock_ >= 0) close(lock_);
}

SavedValues::OpenResult SaveFile::Open(const std::string& path, Values& values) {
    // A lock file of its own also covers the moment in which a damaged file is replaced.
    lock_ = open((path + ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (lock_ < 0 || flock(lock_, LOCK_EX | LOCK_NB) != 0) {
        return {errno == EWOULDBLOCK ? Opening::InUse : Opening::Failed, std::strerror(errno)};
    }

    int code = Connect(path, values);
    if (code == SQLITE_OK) return {Opening::Opened};
    if (!MeansDamage(code)) return {Opening::Failed, sqlite3_errstr(code)};

    sqlite3_db_config(database_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    Disconnect();
    values.clear();
    const std::string aside = MoveAside(path);
    if (!aside.empty()) code = Connect(path, values);
    if (code != SQLITE_OK) return {Opening::Failed, sqlite3_errstr(code)};
    return {Opening::Replaced, aside};
}

int SaveFile::Connect(const std::string& path, Values& values) {
    int code = sqlite3_open(path.c_str(), &database_);
    if (code == SQLITE_OK) code = Execute(fmt::format(kSetUp, kPageBytes).c_str());
    if (code == SQLITE_OK && PageSize() != kPageBytes) {
        Execute(fmt::format(kRebuild, kPageBytes).c_str());
        code = Execute("PRAGMA journal_mode = WAL");
    }
    if (code == SQLITE_OK) code = sqlite3_prepare_v2(database_, "REPLACE INTO saved VALUES (?, ?)", -1, &put_, nullptr);
    if (code == SQLITE_OK)
        code = sqlite3_prepare_v2(database_, "DELETE FROM saved WHERE key = ?", -1, &erase_, nullptr);
    return code == SQLITE_OK ? Read(values) : code;
}

int SaveFile::Read(Values& values) {
    sqlite3_stmt* row = nullptr;
    int code = sqlite3_prepare_v2(database_, "SELECT key, value FROM saved", -1, &row, nullptr);
    if (code != SQLITE_OK) return code;
    while ((code = sqlite3_step(row)) == SQLITE_ROW) {
        SavedValue& value = values[TextAt(row, 0)];
        switch (sqlite3_column_type(row, 1)) {
            case SQLITE_INTEGER: value = sqlite3_column_int(row, 1); break;
            case SQLITE_FLOAT: value = float(sqlite3_column_double(row, 1)); break;
            // SQLite stores "not a number" as null.
            case SQLITE_NULL: value = std::numeric_limits<float>::quiet_NaN(); break;
            default: value = TextAt(row, 1);
        }
    }
    sqlite3_finalize(row);
    return code == SQLITE_DONE ? SQLITE_OK : code;
}

bool SaveFile::Write(const Values& values, const Keys& changed) {
    int code = Execute("BEGIN");
    for (auto key = changed.begin(); key != changed.end() && code == SQLITE_OK; ++key) {
        const auto found = values.find(*key);
        code = WriteOne(*key, found == values.end() ? nullptr : &found->second);
    }
    if (code == SQLITE_OK) code = Execute("COMMIT");
    if (code == SQLITE_OK) return true;

    lastError_ = sqlite3_errstr(code);
    Execute("ROLLBACK");
    return false;
}

int SaveFile::WriteOne(const std::string& key, const SavedValue* value) {
    sqlite3_stmt* statement = value ? put_ : erase_;
    sqlite3_bind_text64(statement, 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8);
    if (const auto* whole = std::get_if<int>(value)) {
        sqlite3_bind_int(statement, 2, *whole);
    } else if (const auto* real = std::get_if<float>(value)) {
        sqlite3_bind_double(statement, 2, *real);
    } else if (const auto* text = std::get_if<std::string>(value)) {
        sqlite3_bind_text64(statement, 2, text->data(), text->size(), SQLITE_STATIC, SQLITE_UTF8);
    }
    const int code = sqlite3_step(statement);
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    return code == SQLITE_DONE ? SQLITE_OK : code;
}

void SaveFile::Checkpoint() {
    sqlite3_wal_checkpoint_v2(database_, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
}

int SaveFile::PageSize() {
    sqlite3_stmt* row = nullptr;
    int bytes = 0;
    if (sqlite3_prepare_v2(database_, "PRAGMA page_size", -1, &row, nullptr) == SQLITE_OK &&
        sqlite3_step(row) == SQLITE_ROW) {
        bytes = sqlite3_column_int(row, 0);
    }
    sqlite3_finalize(row);
    return bytes;
}

int SaveFile::Execute(const char* sql) {
    return sqlite3_exec(database_, sql, nullptr, nullptr, nullptr);
}

void SaveFile::Disconnect() {
    sqlite3_finalize(std::exchange(put_, nullptr));
    sqlite3_finalize(std::exchange(erase_, nullptr));
    sqlite3_close(std::exchange(database_, nullptr));
}

}  // namespace engine
