// A small panel that one button opens and another closes, with a link to a web page. The link hides without an address.
#pragma once

#include "engine/ui/button.h"
#include "game/prelude.h"

namespace game {

class SettingManager : public Component {
public:
    void Describe(Fields& fields) override { BIND_FIELDS(fields, SettingNode, url, openBtn_, closeBtn_, linkBtn_); }
    void CreationStep() override;
    void EnableStep() override { OnClose(); }

    void OnOpen() { SettingNode->SetActive(true); }
    void OnClose() { SettingNode->SetActive(false); }
    void OnYinSi();

private:
    Handle<Object> SettingNode;
    std::string url;
    Handle<Button> openBtn_, closeBtn_, linkBtn_;
};

}  // namespace game
