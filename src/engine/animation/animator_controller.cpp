/*
 * Fills a controller from its authored fields and turns the parameter names and condition texts in
 * it into indices and comparisons. State names are checked by each layer on its own, while
 * parameter names need the whole controller, so AnimatorController::Describe first builds
 * `parameters` and then runs Link over every layer. Mistakes are reported through Fields and
 * reading carries on, so one pass can report several.
 */
#include "engine/animation/animator_controller.h"

#include <sstream>

#include "engine/core/log.h"

namespace engine {
namespace {

using Condition = AnimatorController::Condition;

// Words are split at white space, so "Counter == 1" gives the name, Equal and 1, while
// "Counter==1" is taken as one long name and not found. A bare "Walk" keeps the defaults, Unequal
// and 0, and so holds while the parameter is anything but 0.
std::optional<Condition> ParseCondition(const AnimatorController& controller, const std::string& text) {
    static const std::map<std::string, Condition::Test> kTests{{"==", Condition::Test::Equal},
                                                               {"!=", Condition::Test::Unequal},
                                                               {"<", Condition::Test::Less},
                                                               {">", Condition::Test::Greater}};
    Condition condition;
    std::istringstream words(text);
    std::string name, test;
    words >> name >> test;
    // "!Walk" becomes Walk == 0, as `value` is still 0 here.
    if (name.starts_with('!')) {
        name.erase(0, 1);
        condition.test = Condition::Test::Equal;
    } else if (!test.empty()) {
        if (!kTests.contains(test) || !(words >> condition.value)) return std::nullopt;
        condition.test = kTests.at(test);
    }
    condition.parameter = controller.FindParameter(name);
    return condition.parameter < 0 ? std::nullopt : std::optional(condition);
}

// Needs the finished parameter list, since the conditions store indices into it.
void Link(const AnimatorController& controller, AnimatorController::Layer& layer, const Fields& fields) {
    for (const auto& [name, state] : layer.states) {
        for (const std::string& parameter : {state.speedParameter, state.blendParameter}) {
            if (parameter.empty() || controller.FindParameter(parameter) >= 0) continue;
            fields.Fail(fmt::format("state {} uses the unknown parameter \"{}\"", name, parameter));
        }
    }
    for (AnimatorController::Transition& transition : layer.transitions) {
        for (const std::string& text : transition.when) {
            const std::optional<Condition> condition = ParseCondition(controller, text);
            if (!condition) {
                fields.Fail(fmt::format("cannot make sense of the condition \"{}\"", text));
                // Skipped, so that no condition with an index of -1 gets into the list.
                continue;
            }
            transition.conditions.push_back(*condition);
            // One trigger among the conditions is enough to set this, and later conditions cannot
            // clear it.
            transition.usesTrigger |=
                controller.parameters[condition->parameter].kind == AnimatorController::Parameter::Kind::Trigger;
        }
    }
}

}  // namespace

bool AnimatorController::Condition::Holds(float current) const {
    switch (test) {
        case Test::Equal: return current == value;
        case Test::Unequal: return current != value;
        case Test::Less: return current < value;
        case Test::Greater: return current > value;
    }
    return false;
}

void AnimatorController::State::Describe(Fields& fields) {
    BIND_FIELDS(fields, clip, speed, speedParameter, blendClip, blendParameter);
}

void AnimatorController::Transition::Describe(Fields& fields) {
    BIND_FIELDS(fields, from, to, when, exitTime, fade);
}

void AnimatorController::Layer::Describe(Fields& fields) {
    BIND_FIELDS(fields, states, start, transitions, mask, weight);
    // Reports and goes on. As `start` is checked too, a layer without states always fails.
    const auto check = [&](const std::string& name) {
        if (!states.contains(name)) fields.Fail(fmt::format("there is no state \"{}\"", name));
    };
    check(start);
    for (const Transition& transition : transitions) {
        std::ranges::for_each(transition.from, check);
        check(transition.to);
    }
}

void AnimatorController::Describe(Fields& fields) {
    std::vector<std::string> triggers, bools;
    std::map<std::string, float> numbers;
    BIND_FIELDS(fields, triggers, bools, numbers, layers);
    // The order here decides the indices: triggers, bools, then numbers sorted by name. The
    // example in the header gives Skill 0, Walk 1, Attack 2, AttackSpeed 3, Blend 4 and Counter 5.
    for (const std::string& name : triggers) parameters.push_back({name, Parameter::Kind::Trigger});
    for (const std::string& name : bools) parameters.push_back({name, Parameter::Kind::Bool});
    for (const auto& [name, value] : numbers) parameters.push_back({name, Parameter::Kind::Number, value});
    if (layers.empty()) {
        fields.Fail("a controller needs a layer");
        // Even a controller that failed here has one layer, so `layers` is never empty after
        // reading.
        layers.emplace_back();
    }
    for (Layer& layer : layers) Link(*this, layer, fields);
}

// When a name is declared twice the first one wins, so a trigger hides a number of the same name.
// Conditions keep the result, so `parameters` must not be reordered once the layers are linked.
int AnimatorController::FindParameter(std::string_view name) const {
    const auto found = std::ranges::find(parameters, name, &Parameter::name);
    return found == parameters.end() ? -1 : int(found - parameters.begin());
}

}  // namespace engine
