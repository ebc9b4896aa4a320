// Rolling, holding, scoring and taking a scoring back.
#include "moves.h"

#include "randomsource.h"

#include <algorithm>
#include <stdexcept>

namespace {

// Which dice the next roll draws, die 1 to 5 at index 0 to 4: those not held, and every die
// at the first roll of a turn, which releases all holds; none when no roll is allowed.
std::array<bool, DiceCount> DiceToRoll(const Sheet &sheet)
{
    std::array<bool, DiceCount> rolled{};
    for (int die = 1; die <= DiceCount; ++die)
        rolled[die - 1] = sheet.CanRoll() && (sheet.RollNumber() == 0 || !sheet.IsHeld(die));
    return rolled;
}

} // namespace

// The one place that writes a sheet's fields.
struct SheetMoves
{
    // The offers of the dice in the open rows, the five of a kinds they count and, unless a
    // scoring is being taken back, the bonus row's 100 added or taken back.
    static int evaluate(Sheet &s, bool takingBack)
    {
        int sightings = 0;
        const auto sighted = [&s, &sightings] {
            ++sightings;
            ++s.m_quorbels;
            if (std::none_of(s.m_held.begin(), s.m_held.end(), [](bool held) { return held; }))
                ++s.m_oneRollQuorbels;
        };
        const bool allEqual = s.AllDiceEqual();
        const RollOffers offers = OffersFor(s.m_dice, s.BonusRowLook() == BonusLook::Active);
        for (int row = Row::Ace; row <= Row::Categories; ++row) {
            if (s.Look(row) == RowLook::Offer)
                s.m_values[row] = offers.offer[row];
        }
        if (s.Look(Row::Quorbel) == RowLook::Offer && allEqual)
            sighted();
        if (offers.bonusQuorbel) {
            sighted();
            if (!s.m_bonusThisTurn && !takingBack) {
                s.m_values[Row::BonusQuorbel] += BonusQuorbelPoints;
                s.m_bonusThisTurn = true;
            }
        }
        // A later roll of the same turn that breaks the five of a kind loses its bonus.
        if (!allEqual && s.m_bonusThisTurn && s.m_rollNumber >= 2 && !takingBack) {
            s.m_values[Row::BonusQuorbel] -= BonusQuorbelPoints;
            s.m_bonusThisTurn = false;
        }
        return sightings;
    }

    static std::optional<Rolled> roll(const Sheet &sheet, const DiceFaces &faces)
    {
        if (!sheet.CanRoll())
            return std::nullopt;
        const std::array<bool, DiceCount> rolled = DiceToRoll(sheet);
        Rolled next{sheet, 0};
        Sheet &s = next.sheet;
        if (s.m_rollNumber == 0) {
            s.m_bonusThisTurn = false;
            s.m_held.fill(false);
        }
        ++s.m_rollNumber;
        for (int i = 0; i < DiceCount; ++i) {
            if (!rolled[i])
                continue;
            if (faces[i] < 1 || faces[i] > 6)
                throw std::invalid_argument("A die shows a face from 1 to 6");
            s.m_dice[i] = faces[i];
        }
        next.sightings = evaluate(s, false);
        return next;
    }

    static std::optional<Sheet> hold(const Sheet &sheet, int die, bool held)
    {
        if (!sheet.DiceEnabled() || die < 1 || die > DiceCount)
            return std::nullopt;
        Sheet s = sheet;
        s.m_held[die - 1] = held;
        return s;
    }

    static std::optional<Sheet> score(const Sheet &sheet, int row)
    {
        if (row < Row::Ace || row > Row::Categories || sheet.Look(row) != RowLook::Offer)
            return std::nullopt;
        Sheet s = sheet;
        s.m_used[row] = true;
        // The next turn: the open rows show nothing until its first roll.
        s.m_rollNumber = 0;
        for (int open = Row::Ace; open <= Row::Categories; ++open) {
            if (!s.m_used[open])
                s.m_values[open] = 0;
        }
        return s;
    }

    static std::optional<Rolled> takeBack(const Sheet &beforeScoring)
    {
        if (beforeScoring.m_rollNumber == 0)
            return std::nullopt;
        Rolled back{beforeScoring, 0};
        if (back.sheet.m_rollNumber == 1)
            back.sheet.m_held.fill(false);
        back.sightings = evaluate(back.sheet, true);
        return back;
    }
};

DiceFaces DrawFaces(const Sheet &sheet, RandomSource &random, const std::function<void(int)> &pause)
{
    DiceFaces faces = sheet.Dice();
    const std::array<bool, DiceCount> rolled = DiceToRoll(sheet);
    for (int i = 0; i < DiceCount; ++i) {
        if (!rolled[i])
            continue;
        pause(random.draw(10));
        faces[i] = static_cast<uint8_t>(random.draw(6) + 1);
    }
    return faces;
}

std::optional<Rolled> Roll(const Sheet &sheet, const DiceFaces &faces)
{
    return SheetMoves::roll(sheet, faces);
}

std::optional<Sheet> Hold(const Sheet &sheet, int die, bool held)
{
    return SheetMoves::hold(sheet, die, held);
}

std::optional<Sheet> Score(const Sheet &sheet, int row)
{
    return SheetMoves::score(sheet, row);
}

std::optional<Rolled> TakeBack(const Sheet &beforeScoring)
{
    return SheetMoves::takeBack(beforeScoring);
}
