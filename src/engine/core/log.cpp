/*
 * Sends each line to one shared logger and then to an optional listener. The console sink drops
 * info lines, while the file sink added by OpenLogFile takes them too. The sinks do no locking
 * themselves, so WriteLog holds one lock throughout.
 */
#include "engine/core/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_sinks.h>

#include <mutex>

namespace engine {
namespace {

// 1 MiB; with one older file kept, about 2 MiB in total.
constexpr size_t kLogFileBytes = 1 << 20;

// Runs while `writing` is held, so a listener must not log.
std::function<void(LogLevel, std::string_view)> logListener;
// Work done beside the main thread may log as well.
std::mutex writing;

spdlog::logger& Logger() {
    // Never destroyed, so that it can be used while the program's statics go away.
    static spdlog::logger& logger = *[] {
        auto console = std::make_shared<spdlog::sinks::stderr_sink_st>();
        console->set_level(spdlog::level::warn);
        console->set_pattern("%l: %v");
        auto* made = new spdlog::logger("brandelor", console);
        made->flush_on(spdlog::level::info);
        return made;
    }();
    return logger;
}

}  // namespace

void WriteLog(LogLevel level, std::string_view message) {
    // Indexed by LogLevel, so the order must match the enum's.
    constexpr spdlog::level::level_enum kLevels[] = {spdlog::level::info, spdlog::level::warn, spdlog::level::err};
    const std::scoped_lock lock(writing);
    Logger().log(kLevels[int(level)], spdlog::string_view_t(message.data(), message.size()));
    if (logListener) logListener(level, message);
}

void OpenLogFile(const std::string& path) {
    // Keeps the console sink alone, so a second call replaces the file.
    Logger().sinks().resize(1);
    try {
        auto file = std::make_shared<spdlog::sinks::rotating_file_sink_st>(path, kLogFileBytes, 1);
        file->set_pattern("%Y-%m-%d %T %l: %v");
        Logger().sinks().push_back(file);
    } catch (const spdlog::spdlog_ex& error) {
        LogWarning("No log file: {}", error.what());
    }
}

void SetLogListener(std::function<void(LogLevel, std::string_view)> listener) {
    logListener = std::move(listener);
}

}  // namespace engine
