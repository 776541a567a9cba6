/*
 * Turns the words of a condition into two closures, one that tests it and one that tells how
 * things stand when the test fails. `Condition::Parse` picks the kind by the first word, and most
 * kinds then take the rest of the line as a single name. Some closures carry state, such as the
 * place reached in the event list or the flag count at parsing, so parse a condition before the
 * play it is to judge. The closures for events and for `ended` refer to the session and must not
 * outlive it.
 */
#include "tools/playtest/condition.h"

#include <compare>

#include "game/combat/characters/player/player.h"
#include "game/combat/characters/skill_system_base.h"
#include "game/combat/enemies/enemy_base.h"
#include "game/combat/enemies/enemy_holder.h"
#include "game/combat/skills/effect_range.h"
#include "game/foundation/saves/data_manager.h"

namespace playtest {
namespace {

using namespace game;

// The stored type decides how `wanted` is read. Against a stored string it is text, so "10" comes
// before "9"; otherwise it is a number. For a missing key `get_if` gets a null pointer and yields
// null, so the numeric path runs, where an empty `wanted` parses as 0.
std::partial_ordering CompareSaved(const std::string& key, const std::string& wanted) {
    const SavedValue* value = SavedValues::Find(key);
    if (const auto* text = std::get_if<std::string>(value)) return *text <=> wanted;

    char* end = nullptr;
    const double number = std::strtod(wanted.c_str(), &end);
    // Left-over characters, as in "3x", give an unordered result, for which all five tests are
    // false.
    if (*end != '\0') return std::partial_ordering::unordered;
    // Narrowing `wanted` to float lets 0.1 equal a stored 0.1f; as doubles the two would differ.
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
    // The iterator may live on in the closure because the map is static and is not changed after
    // it is built.
    return {[key, test, wanted = words.Rest()] { return test->second(CompareSaved(key, wanted)); },
            [key] { return "it is " + SavedValueText(key); }};
}

Condition ParseEvent(std::string text, Session& session) {
    // `next` survives between calls, so a polled condition searches each event once. It stops on
    // the match, so the condition goes on holding. It starts at 0, so events sent before this line
    // count too.
    auto holds = [text, &session, next = size_t(0)]() mutable {
        const std::vector<std::string>& events = session.Events();
        while (next < events.size() && events[next].find(text) == std::string::npos) ++next;
        return next < events.size();
    };
    return {holds, [] { return "no such event was sent"; }};
}

// The chosen island also changes on the map, where that is no win.
Condition Won() {
    // Each call compares with the level noted by the call before, and only if the hero existed
    // then. With the hero on level 3 in one call and level 4 in the next, it holds. A call without
    // a hero forgets the level, which is what keeps a choice on the map from counting.
    auto holds = [playedLevel = std::optional<int>()]() mutable {
        if (playedLevel && DataManager::CurrentLevel() > *playedLevel) return true;
        playedLevel = Player::Instance ? std::optional(DataManager::CurrentLevel()) : std::nullopt;
        return false;
    };
    return {holds, [] { return fmt::format("island {} is not won", DataManager::CurrentLevel() + 1); }};
}

Condition Progress() {
    const auto countFlags = [] {
        return std::ranges::count(SavedValues::Keys(), 1,
                                  [](const std::string& key) { return SavedValues::GetInt(key); });
    };
    // `before` is counted while the line is parsed: with 4 flags then, it holds once there are 5.
    return {[countFlags, before = countFlags()] { return countFlags() > before; }, [] { return "no flag was set"; }};
}

bool IsFighting() {
    return Player::Instance && !Player::Instance->effectRange->GetList().empty();
}

// For pictures of a boss's telegraph.
bool IsBossCasting() {
    if (!EnemyHolderBase::instance) return false;
    return std::ranges::any_of(EnemyHolderBase::instance->Enemies, [](const Handle<EnemyBase>& enemy) {
        const SkillSystemBase* skills = enemy && enemy->IsBoss() ? enemy->GetComponent<SkillSystemBase>() : nullptr;
        return skills && skills->isAttack;
    });
}

}  // namespace

Condition Condition::Parse(Words& words, Session& session) {
    const std::string kind = words.Next();
    if (kind == "saved") return ParseSaved(words);
    if (kind == "won") return Won();
    if (kind == "progress") return Progress();
    if (kind == "fighting") return {IsFighting, [] { return "no enemy is in reach"; }};
    if (kind == "casting") return {IsBossCasting, [] { return "no boss is casting a skill"; }};
    if (kind == "ended") return {[&session] { return !session.App().IsRunning(); }, [] { return "the game runs on"; }};

    // `saved` is handled above because it splits its own words; here names may contain spaces.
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
        // Indexing [0] relies on `holds` having just returned false, which means that the list is
        // not empty.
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
