// Plays a script against the whole game, without a window and as fast as it goes: see docs/playtest.md.
#include <filesystem>
#include <fstream>
#include <iostream>

#include "engine/content/files.h"
#include "tools/playtest/script.h"

namespace {

using namespace engine;
using namespace playtest;

constexpr char kUsage[] = "usage: playtest [--data DIR] [--content OVERLAY_DIR] [--seed N] [--size WxH] SCRIPT";
// Tells a bad command line apart from a script that failed, which returns `EXIT_FAILURE`.
constexpr int kBadUsage = 2;

struct Options {
    std::string dataFolder;
    std::string script;
    int seed = 1;
    desktop::Letterbox size;
};

desktop::Letterbox ParseSize(std::string text) {
    constexpr int kLongestSide = 8192;
    // "1280x720" becomes "1280 720", two words for `NextInt`. The braces below evaluate from left
    // to right, so the width is read first.
    std::ranges::replace(text, 'x', ' ');
    Words words(text);
    const desktop::Letterbox size{words.NextInt(), words.NextInt()};
    words.ExpectEnd();
    if (std::min(size.width, size.height) < 1 || std::max(size.width, size.height) > kLongestSide) {
        throw Failure("that is no size for a window");
    }
    return size;
}

Options ParseOptions(std::span<char*> arguments) {
    Options options;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string argument = arguments[i];
        // A lone "-" does not begin with "--", so it passes as the script name, and `main` then
        // reads standard input.
        if (!argument.starts_with("--")) {
            if (!std::exchange(options.script, argument).empty()) throw Failure("more than one script");
            continue;
        }
        if (++i == arguments.size()) throw Failure(argument + " needs a value");
        const std::string value = arguments[i];
        if (argument == "--data") {
            options.dataFolder = value;
        } else if (argument == "--content") {
            if (!std::filesystem::is_directory(value)) throw Failure(value + " is no folder");
            // Takes effect during parsing, and thus before `Play` creates the session.
            AddContentOverlay(value);
        } else if (argument == "--seed") {
            options.seed = Words(value).NextInt();
        } else if (argument == "--size") {
            options.size = ParseSize(value);
        } else {
            throw Failure("unknown option " + argument);
        }
    }
    if (options.script.empty()) throw Failure("no script");
    return options;
}

// A logged error fails the run, but the script goes on: its later lines and screenshots help to find the cause.
int Play(const Options& options, std::istream& lines) {
    int status = EXIT_SUCCESS, number = 0;
    std::string line;
    const auto fail = [&](std::string_view problem) {
        // Flushing first keeps the script's output ahead of the message when both streams go to
        // the same place.
        std::fflush(stdout);
        fmt::print(stderr, "{}:{}: {}: {}\n", options.script, number, line, problem);
        status = EXIT_FAILURE;
    };
    // Only the first failure is reported from here, since `fail` changes `status`. The lambda
    // refers to locals of `Play`, so it must be removed before the function returns.
    SetLogListener([&](LogLevel level, std::string_view) {
        if (level == LogLevel::Error && status == EXIT_SUCCESS) fail("an error was logged");
    });

    // Seeded before the session exists, so that what draws from it, the monkey's own stream
    // included, repeats for the same seed.
    Random = RandomStream(options.seed);
    try {
        Session session(options.dataFolder, options.size);
        if (!session.App().Refusal().empty()) throw Failure(session.App().Refusal());
        Script script(session);
        while (std::getline(lines, line)) {
            ++number;
            script.RunLine(line);
            std::fflush(stdout);
            // `_Exit` runs no destructors and flushes no streams, so the flush above has to come
            // first.
            if (script.WasKilled()) std::_Exit(status);
        }
        // The session is destroyed on leaving the `try` block, with the listener still set; errors
        // logged then appear under this label.
        line = "(the end)";
    } catch (const std::exception& failure) {
        // Unlike a logged error, an exception ends the script at this line.
        fail(failure.what());
    }
    SetLogListener(nullptr);
    return status;
}

}  // namespace

int main(int count, char** arguments) {
    if (count == 2 && std::string_view(arguments[1]) == "--help") {
        fmt::print("{}\n", kUsage);
        return EXIT_SUCCESS;
    }
    try {
        const Options options = ParseOptions(std::span(arguments, count).subspan(1));
        if (options.script == "-") return Play(options, std::cin);
        std::ifstream file(options.script);
        // On some platforms a folder opens like a file, so it is tested separately.
        if (!file || std::filesystem::is_directory(options.script)) throw Failure("cannot read " + options.script);
        return Play(options, file);
    } catch (const Failure& failure) {
        fmt::print(stderr, "playtest: {}\n{}\n", failure.what(), kUsage);
        return kBadUsage;
    }
}
