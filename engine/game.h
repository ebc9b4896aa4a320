// The score sheet and turn state of one game, and the rules that change them.
#pragma once

#include "sheetrows.h"

#include <array>
#include <cstdint>
#include <functional>

class RandomSource;

// How a row of 1 to 13 is shown: gray before the first roll, rolled colours with its offer
// while the turn has rolled, gray and struck out once scored.
enum class RowLook { Idle, Offer, Used };

// The bonus row: red once the Quorbel row holds a score other than 0, crossed out once it
// holds 0, gray otherwise.
enum class BonusLook { Idle, Active, CrossedOut };

struct UndoSnapshot
{
    int32_t UndoCategory = 0;
    uint32_t UndoRollNumber = 0;
    int32_t UndoRightSum = 0;
    int32_t UndoLeftSum = 0;
    int32_t UndoLeftBonus = 0;
    int32_t UndoBonusQuorbel = 0;
};

class Game
{
public:
    Game();

    // Called each time a roll shows five of a kind that counts (the caller plays its cue).
    std::function<void()> onQuorbelSighted;

    // Turn state operations.
    void SetRollNumber(uint32_t n);
    void SetLeftTotal(int32_t sum);
    void SetLeftBonus(int32_t bonus);
    void SetGameTotal(int32_t total);
    void UpdateGameTotal();
    void ResetDice();
    void EnableDice(bool on);
    void StartNewGame();

    // Rolling and holding.
    bool CanRoll() const { return m_rollNumber < MaxRolls && !IsOver(); }
    // Advances the roll number and draws a face for every die not held: first a pause of
    // 0 to 9 ms, then the face. Does nothing when no roll is allowed. EvaluateRoll follows.
    void RollDice(RandomSource &random, const std::function<void(int)> &pause);
    void EvaluateRoll();
    bool AllDiceEqual() const;
    void ToggleHold(int die);
    void SetHeld(int die, bool held);

    // Scoring and undo; each returns whether it changed the game.
    bool ScoreRow(int row);
    bool Undo();

    // What the sheet shows.
    RowLook Look(int row) const;
    BonusLook BonusRowLook() const;
    bool IsUsed(int row) const { return m_used[row]; }
    int32_t Value(int row) const { return m_values[row]; }
    int32_t BonusQuorbel() const { return m_values[Row::BonusQuorbel]; }
    int Die(int die) const { return m_dice[die - 1]; }
    bool IsHeld(int die) const { return m_held[die - 1]; }
    bool DiceEnabled() const { return m_diceEnabled; }
    bool UndoEnabled() const { return m_undoEnabled; }
    bool IsOver() const { return m_progress >= Row::Categories; }
    int Progress() const { return m_progress; }
    uint32_t RollNumber() const { return m_rollNumber; }
    int32_t LeftSum() const { return m_leftSum; }
    int32_t LeftBonus() const { return m_leftBonus; }
    int32_t LeftTotal() const { return m_leftSum + m_leftBonus; }
    int32_t RightSum() const { return m_rightSum; }
    int32_t GameTotal() const { return m_gameTotal; }
    int32_t GameQuorbels() const { return m_gameQuorbels; }
    int32_t GameOneRollQuorbels() const { return m_gameOneRollQuorbels; }
    bool BonusThisTurn() const { return m_bonusThisTurn; }

private:
    bool IsOffered(int row) const { return Look(row) == RowLook::Offer; }
    void RecordSighting();

    std::array<uint8_t, DiceCount> m_dice{};
    std::array<bool, DiceCount> m_held{};
    bool m_diceEnabled = true;
    // Indexed by row; index 0 unused.
    std::array<int32_t, Row::BonusQuorbel + 1> m_values{};
    // Sized like m_values so every row number reads safely; the bonus row is never used.
    std::array<bool, Row::BonusQuorbel + 1> m_used{};
    bool m_bonusCrossedOut = false;
    int m_progress = 0;
    uint32_t m_rollNumber = 0;
    int32_t m_leftSum = 0;
    int32_t m_leftBonus = 0;
    int32_t m_rightSum = 0;
    int32_t m_gameTotal = 0;
    int32_t m_gameQuorbels = 0;
    int32_t m_gameOneRollQuorbels = 0;
    bool m_bonusThisTurn = false;
    bool m_undoing = false;
    bool m_undoEnabled = false;
    UndoSnapshot m_undo;
};
