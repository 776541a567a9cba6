/*
 * Connects the three buttons once at creation; opening and closing only switch SettingNode, which
 * EnableStep closes whenever the component is enabled.
 */
#include "game/foundation/startup/setting_manager.h"

#include "engine/platform/platform.h"

namespace game {

REGISTER_COMPONENT(SettingManager);

void SettingManager::CreationStep() {
    openBtn_->OnClick.Subscribe(this, &SettingManager::OnOpen);
    closeBtn_->OnClick.Subscribe(this, &SettingManager::OnClose);
    linkBtn_->OnClick.Subscribe(this, &SettingManager::OnYinSi);
    linkBtn_->GetObject().SetActive(!url.empty());
}

void SettingManager::OnYinSi() {
    Platform::OpenAddress(url);
}

}  // namespace game
