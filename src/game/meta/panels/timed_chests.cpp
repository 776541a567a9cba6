/*
 * Runs chest slots that outlive a session, since each keeps its chest type and unlock time in
 * saved values. The canvas reads the types in its first frame step and hands every occupied slot
 * its data; the slot then checks the clock each frame until the countdown is over. A claim opens
 * the popup through the canvas and empties the slot.
 */
#include "game/meta/panels/timed_chests.h"

#include "engine/ui/widgets.h"
#include "game/foundation/audio/sound_holder.h"
#include "game/foundation/saves/saved.h"
#include "game/foundation/saves/saved_date.h"

namespace game {
namespace {

constexpr char kTypeKey[] = "chestTypeKey";
constexpr char kUnlockTimeKey[] = "unlockTimeKey";
// Relies on Legendary being the last chest type and on the values running from 0 without gaps.
constexpr int kTypeCount = int(ChestType::Legendary) + 1;

}  // namespace

REGISTER_COMPONENT(ChestCell);
REGISTER_COMPONENT(ChestUnlockPopup);
REGISTER_COMPONENT(ChestCanvas);

std::string ChestData::Name() const {
    return Concat(chestType, " Chest");
}

void ChestCell::Describe(Fields& fields) {
    BIND_FIELDS(fields, fullGroup, emptyGroup, lockGroup, unlockGroup, chestImage, chestNameText, timerText,
                claimButton);
}

void ChestCell::CreationStep() {
    ShowFull(false);
    unlockGroup->SetActive(false);
    // Loaded before the canvas fills the slots, because `SetChestData` leaves the time of an
    // occupied slot as it finds it.
    unlockTime_ = SavedDate(Key(kUnlockTimeKey)).Get();
    claimButton->OnClick.Subscribe(this, &ChestCell::OnClaimButtonTap);
}

void ChestCell::FrameStep() {
    // A finished countdown is not looked at again until `SetChestData` calls `ShowCountdown` for
    // another chest.
    if (chestData_ && !isCountDownCompleted_) ShowCountdown();
}

void ChestCell::SetChestData(ChestData* data, ChestCanvas* canvas) {
    chestData_ = data;
    chestCanvas_ = canvas;
    ShowFull(true);
    chestImage->sprite = data->UIImage;
    chestNameText->text = data->Name();
    // This test must stay ahead of saving the type below, which is what makes the slot count as
    // full. A restored chest skips the block and keeps its old unlock time.
    if (IsCellEmpty()) {
        // Minutes become seconds here: a `CountDownTime` of 1.5 unlocks 90 seconds from now.
        unlockTime_ = WallClock::Now() + data->CountDownTime * 60;
        SavedDate(Key(kUnlockTimeKey)).Set(unlockTime_);
    }
    SavedInt(Key(kTypeKey)).Set(int(data->chestType));
    ShowCountdown();
}

int ChestCell::GetSavedChestTypeIndex() const {
    return SavedInt(Key(kTypeKey), kEmpty).Get();
}

void ChestCell::OnClaimButtonTap() {
    // The popup is filled from the chest data, so this has to happen before the pointer is
    // cleared.
    chestCanvas_->ChestUnlock(*chestData_);
    chestData_ = nullptr;
    SavedInt(Key(kTypeKey)).Set(kEmpty);
    SavedDate(Key(kUnlockTimeKey)).Set(SavedDate::kEarliest);
    ShowFull(false);
}

std::string ChestCell::Key(std::string_view prefix) const {
    // A slot with sibling index 2 uses `chestTypeKey2` and `unlockTimeKey2`, so reordering the
    // slots in the scene would hand their saved chests to one another.
    return Concat(prefix, GetObject().SiblingIndex());
}

void ChestCell::ShowFull(bool isFull) const {
    fullGroup->SetActive(isFull);
    emptyGroup->SetActive(!isFull);
}

void ChestCell::ShowCountdown() {
    const double left = unlockTime_ - WallClock::Now();
    isCountDownCompleted_ = left < 0;
    lockGroup->SetActive(!isCountDownCompleted_);
    unlockGroup->SetActive(isCountDownCompleted_);
    // Fractions are cut off: 125.9 seconds left reads `2M 5S`, and 59.9 reads `59S`. Below one
    // second neither branch runs and the text stays as it was.
    const auto seconds = int64_t(left);
    if (seconds >= 60) {
        timerText->text = fmt::format("{}M {}S", seconds / 60, seconds % 60);
    } else if (seconds > 0) {
        timerText->text = fmt::format("{}S", seconds);
    }
}

void ChestUnlockPopup::Describe(Fields& fields) {
    BIND_FIELDS(fields, menu, chestImage, chestNameText, claimButton);
}

void ChestUnlockPopup::CreationStep() {
    // Only the popup is hidden here; `OnClaimButtonTap` empties the slot without waiting for this
    // button.
    claimButton->OnClick.Subscribe(this, [this] { GetObject().SetActive(false); });
}

void ChestUnlockPopup::Initialize(const ChestData& chestData) {
    menu->SetLocalScale(0);
    tween::Scale(*menu, 1, 0.5f);
    chestImage->sprite = chestData.UIImage;
    chestNameText->text = chestData.Name();
    claimButton->interactable = true;
    PlayOnce("chest_open");
}

void ChestCanvas::Describe(Fields& fields) {
    BIND_FIELDS(fields, ChestDatas, ChestCells, chestUnlockPopup);
}

void ChestCanvas::CreationStep() {
    chestUnlockPopup->GetObject().SetActive(false);
}

void ChestCanvas::CheckCellHasChest() {
    for (ChestCell* cell : ChestCells) {
        // The mark of an empty slot, -1, matches no chest type, so empty slots get null here and
        // are left alone, as is a type that has no data in the list.
        if (ChestData* data = DataOfType(cell->GetSavedChestTypeIndex())) cell->SetChestData(data, this);
    }
}

void ChestCanvas::ChestUnlock(const ChestData& chestData) const {
    chestUnlockPopup->GetObject().SetActive(true);
    chestUnlockPopup->Initialize(chestData);
}

ChestData* ChestCanvas::GetRandomChestData() const {
    // Three types make 3 * 4 / 2 = 6 equal draws: 0 to 2 are Common, 3 and 4 Rare, 5 Legendary. A
    // draw of 4 is not below 3, so it becomes 1 and the type Rare; 1 is below 2, and the loop
    // stops.
    int drawn = Random.Range(0, kTypeCount * (kTypeCount + 1) / 2);
    int type = 0;
    while (drawn >= kTypeCount - type) drawn -= kTypeCount - type++;
    return DataOfType(type);
}

ChestData* ChestCanvas::DataOfType(int type) const {
    for (ChestData* data : ChestDatas) {
        if (int(data->chestType) == type) return data;
    }
    return nullptr;
}

}  // namespace game
