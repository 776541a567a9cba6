// An animator's state machine: a data asset that any number of models share, because it knows clips only by name.
//
//     {"triggers": ["Skill"], "bools": ["Walk", "Attack"], "numbers": {"AttackSpeed": 1, "Blend": 0, "Counter": 0},
//      "layers": [
//        {"states": {"Idle": {"clip": "idle"},
//                    "Walk": {"clip": "stroll", "blendClip": "walk", "blendParameter": "Blend"},
//                    "Cast": {"clip": "cast"}},
//         "start": "Idle",
//         "transitions": [{"from": ["Idle"], "to": "Walk", "when": ["Walk"]},
//                         {"from": ["Walk"], "to": "Idle", "when": ["!Walk"], "fade": 0.2},
//                         {"to": "Cast", "when": ["Skill"]},
//                         {"from": ["Cast"], "to": "Idle", "exitTime": 1}]},
//        {"mask": "chest", "start": "Rest",
//         "states": {"Rest": {}, "Swing": {"clip": "attack", "speedParameter": "AttackSpeed"}},
//         "transitions": [{"from": ["Rest"], "to": "Swing", "when": ["Attack", "Counter == 1"]}, ...]}]}
//
// Each frame a layer takes the first of its transitions that holds.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/content/fields.h"

namespace engine {

struct AnimatorController {
    struct Parameter {
        enum class Kind { Trigger, Bool, Number };

        std::string name;
        Kind kind;
        float initial = 0;
    };

    // Written as "Name", "!Name", or "Name == 1" with one of ==, !=, < and >.
    struct Condition {
        enum class Test { Equal, Unequal, Less, Greater };

        bool Holds(float current) const;

        int parameter = 0;
        Test test = Test::Unequal;
        float value = 0;
    };

    struct State {
        void Describe(Fields& fields);

        // Without a clip, the layers below show through. Whether it loops is the clip's own property.
        std::string clip;
        float speed = 1;
        std::string speedParameter;
        // Mixed in, in step with `clip`, as the parameter goes from 0 to 1. Its events do not fire.
        std::string blendClip;
        std::string blendParameter;
    };

    struct Transition {
        void Describe(Fields& fields);

        // Empty for any state; then only a trigger makes the state `to` start over.
        std::vector<std::string> from;
        std::string to;
        std::vector<std::string> when;
        // The share of the clip that must have played.
        std::optional<float> exitTime;
        // Seconds of cross-fade.
        float fade = 0.1f;

        std::vector<Condition> conditions;
        bool usesTrigger = false;
    };

    struct Layer {
        void Describe(Fields& fields);

        std::map<std::string, State, std::less<>> states;
        std::string start;
        std::vector<Transition> transitions;
        // The layer moves only this joint and those below it.
        std::string mask;
        float weight = 1;
    };

    void Describe(Fields& fields);
    // -1 when there is none.
    int FindParameter(std::string_view name) const;

    std::vector<Parameter> parameters;
    std::vector<Layer> layers;
};

}  // namespace engine
