#include "tools/playtest/condition.h"

#include <compare>

namespace playtest {
namespace {

using namespace engine;

std::partial_ordering CompareSaved(const std::string& key, const std::string& wanted) {
    const SavedValue* value = SavedValues::Find(key);
    if (const auto* text = std::get_if<std::string>(value)) return *text <=> wanted;

    char* end = nullptr;
    const double number = std::strtod(wanted.c_str(), &end);
    if (*end != '\0') return std::partial_ordering::unordered;
    if (const auto* real = std::get_if<float>(value)) return *real <=> float(number);
    return double(SavedValues::GetInt(key)) <=> number;
}

Condition ParseSaved(Words& words) {
    using Test = bool (*)(std::partial_ordering);
    static const std::map<std::string, Test> kTests = {
        {"=", [](auto order) { return order == 0; }},  {"<", [](auto order) { return order < 0; }},
        {">", [](auto order) { return order > 0; }},   {"<=", [](auto order) { return order <= 0; }},
        {">=", [](auto order) { return order >= 0; }},
    };
    const std::string key = words.Next();
    const auto test = kTests.find(words.Next());
    if (test == kTests.end()) throw Failure("expected one of = < > <= >=");
    return {[key, test, wanted = words.Rest()] { return test->second(CompareSaved(key, wanted)); },
            [key] { return "it is " + SavedValueText(key); }};
}

Condition ParseEvent(std::string text, Session& session) {
    auto holds = [text, &session, next = size_t(0)]() mutable {
        const std::vector<std::string>& events = session.Events();
        while (next < events.size() && events[next].find(text) == std::string::npos) ++next;
        return next < events.size();
    };
    return {holds, [] { return "no such event was sent"; }};
}

}  // namespace

Condition Condition::Parse(Words& words, Session& session) {
    const std::string kind = words.Next();
    if (kind == "saved") return ParseSaved(words);
    if (kind == "ended") return {[&session] { return !session.App().IsRunning(); }, [] { return "the game runs on"; }};

    const std::string name = words.Rest();
    if (name.empty()) throw Failure("the line ends too soon");
    if (kind == "event") return ParseEvent(name, session);
    if (kind == "scene") {
        return {[name] { return CurrentSceneName() == name; },
                [] { return fmt::format("the scene is \"{}\"", CurrentSceneName()); }};
    }
    if (kind == "shown") {
        return {[name] { return !FindShown(name).empty(); },
                [name] { return SceneRoot().Find(name) ? "it is hidden" : "there is no such object"; }};
    }
    if (kind == "hidden") {
        return {[name] { return FindShown(name).empty(); },
                [name] { return FindShown(name)[0]->Path() + " is shown"; }};
    }
    throw Failure(fmt::format("unknown condition \"{}\"", kind));
}

std::string SavedValueText(const std::string& key) {
    const SavedValue* value = SavedValues::Find(key);
    return value ? std::visit([](const auto& held) { return fmt::format("{}", held); }, *value) : "(none)";
}

}  // namespace playtest
