/*
 * Asks for a name and an identity number, and turns the age in the number into a time limit.
 * EnableStep opens the form until a check has been saved, and FrameStep keeps the confirm button
 * in step with the fields. Confirming either blocks the player at once or starts the timer that
 * ends in showForceQuit.
 */
#include "game/foundation/startup/real_name_manager.h"

#include "engine/platform/platform.h"
#include "game/foundation/saves/saved.h"
#include "game/foundation/startup/identity_number.h"
#include "game/services/server_switch.h"

namespace game {
namespace {

constexpr int kShortestName = 2, kLongestName = 25;
constexpr int kYoungestPlayer = 9;
constexpr float kHour = 3600;

SavedFlag IsChecked() {
    return SavedFlag("RealNameChecked");
}

// In game time, so pauses do not count.
float PlayTimeAt(int age) {
    // Each bound belongs to the older group: 11 gives two hours, 12 gives four and 16 gives eight.
    return age < 12 ? 2 * kHour : age < 16 ? 4 * kHour : 8 * kHour;
}

// Counts the bytes that start a UTF-8 character by passing over continuation bytes (10xxxxxx), so
// a name of two Chinese characters counts as 2, not 6.
int CharacterCount(std::string_view utf8) {
    return int(std::ranges::count_if(utf8, [](char byte) { return (byte & 0xc0) != 0x80; }));
}

}  // namespace

REGISTER_COMPONENT(RealNameManager);

void RealNameManager::Describe(Fields& fields) {
    BIND_FIELDS(fields, RealNameNode, ForceQuiteNode, NameField, IDField, ConfirmBtn, quitBtn_);
}

void RealNameManager::CreationStep() {
    ConfirmBtn->OnClick.Subscribe(this, &RealNameManager::OnConfirmBtnClicked);
    quitBtn_->OnClick.Subscribe(this, &RealNameManager::OnQuitBtnClicked);
}

void RealNameManager::EnableStep() {
    if (ServerSwitch::Instance && !IsChecked().Get()) RealNameNode->SetActive(true);
}

bool RealNameManager::checkCanClick() const {
    const int nameLength = CharacterCount(NameField->Value());
    return nameLength >= kShortestName && nameLength <= kLongestName && EnteredAge().has_value();
}

void RealNameManager::OnConfirmBtnClicked() {
    // The text may have changed in the frame of the tap.
    if (!checkCanClick()) return;
    // The check above has just found an age in the same text, so there is a value to take. It must
    // be read before the fields are cleared below.
    const int age = *EnteredAge();
    RealNameNode->SetActive(false);
    NameField->SetValue("");
    IDField->SetValue("");
    LogInfo("total year:{}", age);

    // Leaves before the check is saved, so a player below the limit is asked again at the next
    // launch.
    if (age < kYoungestPlayer) return showForceQuit();
    // The timer belongs to this launch alone; once the check is saved, EnableStep no longer opens
    // the form.
    After(PlayTimeAt(age), [this] { showForceQuit(); });
    IsChecked().Set(true);
}

void RealNameManager::OnQuitBtnClicked() {
    Platform::Quit();
}

std::optional<int> RealNameManager::EnteredAge() const {
    return AgeFromIdentityNumber(IDField->Value(), WallClock::Now());
}

}  // namespace game
