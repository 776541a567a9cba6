// The arena's leaderboard. There is no server: the player's rank follows from his score, and the rivals around him are
// made up. Those nearest to him are saved, so that the map's board shows the same ones.
#pragma once

#include "game/meta/arena/ui_leader_board_content.h"

namespace game {

// The board after a duel, on which the player's row travels to its new place.
class UILeaderBoardManager : public Component {
public:
    void Describe(Fields& fields) override;

    // Says above the board how the duel ended.
    void ShowOutcome(bool isWin, int scoreChange) const;
    // From the score before the duel to the one after it, which the duel's end has saved. Ends with the continue
    // button, or by itself when the score has not changed.
    void BeginRankSequence(int oldScore, int newScore, Callback onComplete);
    // From 4 at the best rival's score down to the number of users at the worst one's.
    int CalculateRank(int score) const;
    // The rows, with the player's at the score before the duel.
    virtual void CreateContents(bool isMoveUp, int oldScore, int newScore);
    void Move(bool isMoveUp, int oldScore, int newScore, Callback onComplete);
    void ClearContents();

    Template<UILeaderBoardContent> leaderBoardPrefab;
    // The rows of the arena's board, at least 12. It also scales the number of users, so both boards need the same.
    int fakeLeaderboardCount = 30;
    // Carries the player's row while the list moves under it.
    Handle<Object> parent;
    Handle<Layout> verticalLayoutGroup;
    Handle<Button> btn_complete;

    Handle<UILeaderBoardContent> playerLeaderboardContent, targetLeaderboardContent;
    std::vector<Handle<UILeaderBoardContent>> leaderboardContents;
    int playerRank = 0, playerNextRank = 0;
    int playerIndex = 0, targetIndex = 0;

protected:
    UILeaderBoardContent& AddRow();
    void FillPlayerRow(int score) const;

private:
    Sequence Travel(bool isMoveUp, int oldScore, int newScore);
    // From one row to the next.
    float RowPitch() const;

    Handle<Text> txt_outcome_;
};

// The board on the map: the player's place and his saved neighbours.
class UIMetaLeaderBoardManager : public UILeaderBoardManager {
public:
    void FirstFrameStep() override;
    void CreateContents(bool isMoveUp, int oldScore, int newScore) override;

    // Its rows are made when it is first shown; after that only the player's name can have changed.
    void Show();
};

// The map's button for that board, which is there from the first visit to the arena on.
class UILeaderBoardButtonSelfController : public Component {
public:
    void Describe(Fields& fields) override;
    void CreationStep() override;

private:
    Handle<UIMetaLeaderBoardManager> board_;
};

}  // namespace game
