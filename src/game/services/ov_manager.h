// The extras of the settings page: the more-games button, which some channels demand and others forbid, and the
// privacy panel.
#pragma once

#include "game/prelude.h"

namespace game {

class OVManager : public Component {
public:
    void Describe(Fields& fields) override { BIND_FIELDS(fields, MoreExciting, PrivacyObj); }
    void FirstFrameStep() override;

    void MoreExcitingFun();
    void PopPrivacyObj() { PrivacyObj->SetActive(true); }

    Handle<Object> MoreExciting, PrivacyObj;
};

}  // namespace game
