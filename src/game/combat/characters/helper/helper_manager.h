// Makes the hired helper, and remembers the hire so that it comes along when the same level is loaded again. The record
// lasts for the run of the program and is never saved.
#pragma once

#include "game/prelude.h"

namespace game {

class HelperBase;

class HelperManager : public Component {
public:
    static inline Handle<HelperManager> instance;
    // The level and template of the last hire, and whether that helper still lives.
    static inline int helperLevel = 0;
    static inline Template<HelperBase> helperBase;
    static inline bool isHelperActive = false;

    void CreationStep() override;
    void FirstFrameStep() override;

    void InstantiateHelper(const Template<HelperBase>& selectedHelper, Vec3 targetPos, Quat targetRot);
    // Brings the recorded helper back on its own level; on any other, offers a new one.
    void CheckHelper();
    static void ResetHelper() { isHelperActive = false; }
};

}  // namespace game
