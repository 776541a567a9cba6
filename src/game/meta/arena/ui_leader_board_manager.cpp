/*
 * Builds a leaderboard of made-up rivals around the player and, after a duel, animates his way
 * from the old rank to the new one. BeginRankSequence fixes his starting and target rows,
 * CreateContents fills the rows around those two indexes, and Move starts Travel, which slides the
 * list under his lifted row. The order matters, since each step reads fields that the one before
 * has set. The map's board overrides CreateContents with a short list that stands still and reuses
 * saved rivals.
 */
#include "game/meta/arena/ui_leader_board_manager.h"

#include "game/foundation/audio/sound_holder.h"
#include "game/foundation/game_play_manager.h"
#include "game/foundation/saves/data_manager.h"
#include "game/foundation/saves/saved.h"
#include "game/foundation/text/localization.h"
#include "game/meta/user_data_manager.h"

namespace game {
namespace {

// At this rank the three rows above the player in the view are ranks 1, 2 and 3; one further up
// would be rank 0 and stays blank.
constexpr int kBestRank = 4;
// The player travels between these two rows; the second is counted back from the end.
constexpr int kHighRow = 4, kLowRowFromEnd = 6;
// Where he is in the view, from its top.
constexpr int kPlayerRowInView = 3;
constexpr int kNeighboursEachWay = 5;
constexpr int kRowsOnMap = 10;
constexpr float kLiftedScale = 1.2f;
constexpr float kLiftSeconds = 0.2f, kCountSeconds = 0.2f, kTravelSeconds = 2, kButtonDelay = 0.5f;

// `offset` counts rows upward from the player's.
SavedText NeighbourName(int offset) {
    // Three rows above the player the key is LeaderboardUserName3, two below it is
    // LeaderboardUserName-2. Other keys would lose the rivals already saved.
    return SavedText(Concat("LeaderboardUserName", offset));
}
SavedText NeighbourFlag(int offset) {
    return SavedText(Concat("LeaderboardUserFlag", offset));
}

void FillWithStranger(UILeaderBoardContent& row, int rank, int score) {
    UserDataManager& users = *UserDataManager::instance;
    const std::string name = users.GetRandomName();
    row.SetUser(rank, name, score, users.PickRandomFlag().FlagSprite, false);
}

// Whoever is saved at that offset, unless `isNew` or nobody is.
void FillWithNeighbour(UILeaderBoardContent& row, int rank, int score, int offset, bool isNew) {
    UserDataManager& users = *UserDataManager::instance;
    const SavedText name = NeighbourName(offset), flag = NeighbourFlag(offset);
    if (isNew || !name.Exists()) name.Set(users.GetRandomName());
    // Name and flag are checked apart, so a missing one is made up without replacing the other.
    // The flag is saved as its country code and looked up again below.
    if (isNew || !flag.Exists()) flag.Set(users.PickRandomFlag().CountryCode);
    row.SetUser(rank, name.Get(), score, users.GetFlagByCode(flag.Get()).FlagSprite, false);
}

Wait Finished(Tween motion) {
    return Until([motion] { return !motion.IsActive(); });
}

}  // namespace

REGISTER_COMPONENT(UILeaderBoardManager);
REGISTER_COMPONENT(UIMetaLeaderBoardManager);
REGISTER_COMPONENT(UILeaderBoardButtonSelfController);

void UILeaderBoardManager::Describe(Fields& fields) {
    BIND_FIELDS(fields, leaderBoardPrefab, fakeLeaderboardCount, parent, verticalLayoutGroup, btn_complete,
                txt_outcome_);
    // With 12 rows the low row is 6 and a loser lands one before it, so he goes from row 4 to 5;
    // with 11 he would not move at all.
    if (fakeLeaderboardCount < kHighRow + kLowRowFromEnd + 2) fields.Fail("too few rows for the player to travel");
}

void UILeaderBoardManager::ShowOutcome(bool isWin, int scoreChange) const {
    txt_outcome_->text =
        Localize(isWin ? "arena_won" : "arena_lost", scoreChange ? fmt::format(" {:+}", scoreChange) : "");
}

void UILeaderBoardManager::BeginRankSequence(int oldScore, int newScore, Callback onComplete) {
    const bool isMoveUp = oldScore < newScore;
    const int lowRow = fakeLeaderboardCount - kLowRowFromEnd;
    playerIndex = isMoveUp ? lowRow : kHighRow;
    // Equal scores, as after a loss at score 0, make both indexes 4. There is then no separate
    // target row, so Move must not run.
    targetIndex = newScore < oldScore ? lowRow : kHighRow;
    ClearContents();
    CreateContents(isMoveUp, oldScore, newScore);

    if (newScore == oldScore) {
        After(2, onComplete);
    } else {
        After(1, [=, this] { Move(isMoveUp, oldScore, newScore, onComplete); });
    }
}

int UILeaderBoardManager::CalculateRank(int score) const {
    const int first = Balance().firstUserScore, last = Balance().lastUserScore;
    const int userCount = fakeLeaderboardCount * (first + std::abs(last));
    const float behind = InverseLerp(float(first), float(last), float(score));
    // Near the best score a point changes the rank a little, near the worst one a lot. If the
    // first score is 1000, the last 0 and there are 30 rows, userCount is 30000; a score of 500
    // makes behind 0.5, its fourth power is 0.0625, and the rank is 4 + 0.0625 * 29996, rounded
    // down to 1878.
    return int(std::floor(Lerp(float(kBestRank), float(userCount), std::pow(behind, 4.f))));
}

void UILeaderBoardManager::CreateContents(bool isMoveUp, int oldScore, int newScore) {
    playerRank = CalculateRank(oldScore);
    playerNextRank = CalculateRank(newScore);
    // The scores of the rivals between the two places fall from the higher toward the lower.
    int between = std::max(oldScore, newScore);

    for (int i = 0; i < fakeLeaderboardCount; ++i) {
        UILeaderBoardContent& row = AddRow();
        const int aboveTarget = targetIndex - i, abovePlayer = playerIndex - i;
        if (abovePlayer == 0) {
            playerLeaderboardContent = &row;
            FillPlayerRow(oldScore);
        } else if (aboveTarget == 0) {
            // Holds the place with the player's future rank and score until Travel destroys it.
            targetLeaderboardContent = &row;
            FillWithStranger(row, playerNextRank, newScore);
        } else if (aboveTarget == 1 && !isMoveUp) {
            FillWithStranger(row, playerNextRank - 1, newScore);
        } else if (std::abs(aboveTarget) <= kNeighboursEachWay) {
            FillWithNeighbour(row, playerNextRank - aboveTarget, newScore, aboveTarget, true);
        } else if (std::abs(abovePlayer) <= kNeighboursEachWay) {
            FillWithStranger(row, playerRank - abovePlayer, oldScore);
        } else {
            // With scores of 100 and 130 the first of these rows shows 130 or 129, and each later
            // one the same or one less, but not below 100.
            if (Random.Range(0, 2) == 0) between = std::max(between - 1, std::min(oldScore, newScore));
            FillWithStranger(row, playerRank - abovePlayer, between);
        }
    }
    // RowPitch measures the player's row, so this has to wait until the loop has made it. For row
    // 24 the list is shifted by 21 rows, which puts him at row 3 of the view.
    verticalLayoutGroup->GetObject().SetLocalPosition({0, float(playerIndex - kPlayerRowInView) * RowPitch(), 0});
}

void UILeaderBoardManager::Move(bool isMoveUp, int oldScore, int newScore, Callback onComplete) {
    btn_complete->OnClick.Subscribe(this, [this, onComplete] {
        btn_complete->GetObject().SetActive(false);
        onComplete();
    });
    Start(Travel(isMoveUp, oldScore, newScore));
}

Sequence UILeaderBoardManager::Travel(bool isMoveUp, int oldScore, int newScore) {
    UILeaderBoardContent& own = *playerLeaderboardContent;
    Object& row = own.GetObject();
    Object& list = verticalLayoutGroup->GetObject();
    // Going down, the row that he leaves closes up behind him.
    const int landingIndex = isMoveUp ? targetIndex : targetIndex - 1;

    SetParentOnScreen(row, *parent);
    // Takes the place of the lifted row, so the list keeps its length while the score counts. It
    // is not in leaderboardContents, so it has to be destroyed here.
    Object& spacer = leaderBoardPrefab.Instantiate(&list)->GetObject();
    spacer.SetSiblingIndex(0);
    co_await Finished(tween::Scale(row, kLiftedScale, kLiftSeconds));
    co_await Finished(tween::Number(own, float(oldScore), float(newScore), kCountSeconds,
                                    [&own](float score) { own.SetScore(int(score)); }));

    Destroy(targetLeaderboardContent->GetObject());
    Destroy(spacer);
    PlayOnce("dash");
    const auto countRank = [&own](float rank) { own.SetRank(int(rank)); };
    // This is not awaited: it runs beside the list's move below, which takes the same time.
    tween::Number(own, float(playerRank), float(playerNextRank), kTravelSeconds, countRank).SetEase(Ease::Linear);
    // With 30 rows a winner goes from row 24 to 4, so the list moves by -20 rows; a loser goes
    // from 4 to 23, so it moves by 19.
    const float way = float(landingIndex - playerIndex) * RowPitch();
    co_await Finished(tween::MoveLocalY(list, list.LocalPosition().y + way, kTravelSeconds));

    FillPlayerRow(newScore);
    co_await Finished(tween::Scale(row, 1, kLiftSeconds));
    row.SetParent(&list, false);
    row.SetLocalPosition(Vec3::Zero());
    // The index counts among the list's children, so it is set after SetParent.
    row.SetSiblingIndex(landingIndex);
    PlayOnce(isMoveUp ? "level_up" : "reel_stop");

    co_await Seconds(kButtonDelay);
    btn_complete->GetObject().SetActive(true);
}

void UILeaderBoardManager::ClearContents() {
    for (const Handle<UILeaderBoardContent>& row : std::exchange(leaderboardContents, {})) {
        // Travel destroys the target row but leaves its handle in this list, so a row may be gone
        // already.
        if (row) Destroy(row->GetObject());
    }
}

UILeaderBoardContent& UILeaderBoardManager::AddRow() {
    return *leaderboardContents.emplace_back(leaderBoardPrefab.Instantiate(&verticalLayoutGroup->GetObject()));
}

void UILeaderBoardManager::FillPlayerRow(int score) const {
    playerLeaderboardContent->SetUser(CalculateRank(score), DataManager::PlayerName(), score,
                                      UserDataManager::instance->PlayerFlag().FlagSprite, true);
}

float UILeaderBoardManager::RowPitch() const {
    return BoxSize(playerLeaderboardContent->GetObject()).y + verticalLayoutGroup->spacing.y;
}

void UIMetaLeaderBoardManager::FirstFrameStep() {
    const int score = DataManager::PVPScore();
    CreateContents(false, score, score);
}

void UIMetaLeaderBoardManager::CreateContents(bool, int, int newScore) {
    playerIndex = kPlayerRowInView;
    playerRank = CalculateRank(newScore);
    ClearContents();
    // With the player at row 3, ten rows reach from offset 3 down to -6; only the last lies beyond
    // the saved neighbours and gets a stranger.
    for (int i = 0; i < kRowsOnMap; ++i) {
        UILeaderBoardContent& row = AddRow();
        const int above = playerIndex - i;
        if (above == 0) {
            playerLeaderboardContent = &row;
            FillPlayerRow(newScore);
        } else if (std::abs(above) <= kNeighboursEachWay) {
            FillWithNeighbour(row, playerRank - above, newScore, above, false);
        } else {
            FillWithStranger(row, playerRank - above, newScore);
        }
    }
}

void UIMetaLeaderBoardManager::Show() {
    GetObject().SetActive(true);
    // On the first opening there is no row yet, and FirstFrameStep writes the name.
    if (playerLeaderboardContent) playerLeaderboardContent->txt_name->text = DataManager::PlayerName();
}

void UILeaderBoardButtonSelfController::Describe(Fields& fields) {
    BIND_FIELDS(fields, board_);
}

void UILeaderBoardButtonSelfController::CreationStep() {
    NeedComponent<Button>().OnClick.Subscribe(board_.Get(), &UIMetaLeaderBoardManager::Show);
    if (!DataManager::IsPVPBefore()) GetObject().SetActive(false);
}

}  // namespace game
