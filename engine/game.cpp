// The turn state of a game: rolling, evaluating a roll, scoring and undo.
#include "game.h"

#include "offers.h"
#include "randomsource.h"

#include <algorithm>

Game::Game()
{
    StartNewGame();
}

void Game::SetRollNumber(uint32_t n)
{
    m_rollNumber = n;
    EnableDice((n == 1 || n == 2) && !IsOver());
    if (n == 0) {
        for (int row = 1; row <= Row::Categories; ++row) {
            if (!m_used[row])
                m_values[row] = 0;
        }
    }
}

void Game::SetLeftTotal(int32_t sum)
{
    m_leftSum = sum;
    SetLeftBonus(sum - LeftBonusThreshold >= 0 ? LeftBonusPoints : 0);
}

void Game::SetLeftBonus(int32_t bonus)
{
    m_leftBonus = bonus;
}

void Game::SetGameTotal(int32_t total)
{
    m_gameTotal = total;
}

void Game::UpdateGameTotal()
{
    SetGameTotal(BonusQuorbel() + m_leftSum + m_rightSum + m_leftBonus);
}

void Game::ResetDice()
{
    m_dice.fill(1);
    m_held.fill(false);
    m_diceEnabled = true;
}

void Game::EnableDice(bool on)
{
    m_diceEnabled = on;
    // Every hold is released at the first roll of a turn.
    if (on && m_rollNumber == 1)
        m_held.fill(false);
}

void Game::StartNewGame()
{
    m_bonusThisTurn = false;
    m_undoing = false;
    ResetDice();
    m_progress = 0;
    m_values.fill(0);
    m_used.fill(false);
    m_bonusCrossedOut = false;
    m_undoEnabled = false;
    SetLeftBonus(0);
    m_rightSum = 0;
    SetLeftTotal(0);
    SetGameTotal(0);
    SetRollNumber(0);
    m_gameQuorbels = 0;
    m_gameOneRollQuorbels = 0;
}

void Game::RollDice(RandomSource &random, const std::function<void(int)> &pause)
{
    if (!CanRoll())
        return;
    // A roll ends the chance to take back the last scoring.
    m_undoEnabled = false;
    if (m_rollNumber == 0)
        m_bonusThisTurn = false;
    SetRollNumber(m_rollNumber + 1);
    for (int i = 0; i < DiceCount; ++i) {
        if (m_held[i])
            continue;
        pause(random.draw(10));
        m_dice[i] = static_cast<uint8_t>(random.draw(6) + 1);
    }
}

bool Game::AllDiceEqual() const
{
    return std::all_of(m_dice.begin(), m_dice.end(), [this](uint8_t face) { return face == m_dice[0]; });
}

void Game::RecordSighting()
{
    ++m_gameQuorbels;
    if (std::none_of(m_held.begin(), m_held.end(), [](bool held) { return held; }))
        ++m_gameOneRollQuorbels;
    if (onQuorbelSighted)
        onQuorbelSighted();
}

// What the dice score is the rules' one definition; what the roll means for this turn (the
// sightings, the bonus and its take-back) is kept here.
void Game::EvaluateRoll()
{
    const bool allEqual = AllDiceEqual();
    const RollOffers offers = OffersFor(m_dice, BonusRowLook() == BonusLook::Active);
    for (int row = 1; row <= Row::Categories; ++row) {
        if (IsOffered(row))
            m_values[row] = offers.offer[row];
    }
    if (IsOffered(Row::Quorbel) && allEqual)
        RecordSighting();

    if (offers.bonusQuorbel) {
        RecordSighting();
        if (!m_bonusThisTurn && !m_undoing) {
            m_values[Row::BonusQuorbel] += BonusQuorbelPoints;
            m_bonusThisTurn = true;
        }
    }
    // A later roll of the same turn that breaks the five of a kind loses its bonus.
    if (!allEqual && m_bonusThisTurn && (m_rollNumber == 2 || m_rollNumber == 3) && !m_undoing) {
        m_values[Row::BonusQuorbel] -= BonusQuorbelPoints;
        m_bonusThisTurn = false;
    }
    UpdateGameTotal();
}

void Game::ToggleHold(int die)
{
    SetHeld(die, !IsHeld(die));
}

void Game::SetHeld(int die, bool held)
{
    if (m_diceEnabled)
        m_held[die - 1] = held;
}

bool Game::ScoreRow(int row)
{
    if (m_rollNumber == 0 || row < 1 || row > Row::Categories || !IsOffered(row))
        return false;

    m_undo = {row - 1, m_rollNumber, m_rightSum, m_leftSum, m_leftBonus, BonusQuorbel()};
    m_undoEnabled = true;
    m_used[row] = true;
    const int32_t score = m_values[row];
    if (row >= Row::ThreeOfAKind)
        m_rightSum += score;
    else
        SetLeftTotal(m_leftSum + score);
    UpdateGameTotal();
    if (row == Row::Quorbel && score == 0)
        m_bonusCrossedOut = true;
    ++m_progress;
    SetRollNumber(0);
    return true;
}

bool Game::Undo()
{
    if (!m_undoEnabled)
        return false;
    m_undoEnabled = false;
    const int row = m_undo.UndoCategory + 1;
    if (row == Row::Quorbel) {
        m_values[Row::BonusQuorbel] = 0;
        m_bonusCrossedOut = false;
    }
    m_values[row] = 0;
    m_used[row] = false;
    if (m_progress > 0)
        --m_progress;
    m_rightSum = m_undo.UndoRightSum;
    SetLeftTotal(m_undo.UndoLeftSum);
    SetRollNumber(m_undo.UndoRollNumber);
    SetLeftBonus(m_undo.UndoLeftBonus);
    m_values[Row::BonusQuorbel] = m_undo.UndoBonusQuorbel;
    UpdateGameTotal();

    // The offers come back for the unchanged dice; nothing is added or taken back meanwhile,
    // and the flag drops again even if the five-of-a-kind cue fails.
    m_undoing = true;
    try {
        EvaluateRoll();
    } catch (...) {
        m_undoing = false;
        throw;
    }
    m_undoing = false;
    return true;
}

RowLook Game::Look(int row) const
{
    if (m_used[row])
        return RowLook::Used;
    return m_rollNumber == 0 ? RowLook::Idle : RowLook::Offer;
}

BonusLook Game::BonusRowLook() const
{
    if (m_bonusCrossedOut)
        return BonusLook::CrossedOut;
    if (m_used[Row::Quorbel] && m_values[Row::Quorbel] != 0)
        return BonusLook::Active;
    return BonusLook::Idle;
}
