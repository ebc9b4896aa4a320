// The value of play written the plain way, for checking the advisor on small sheets: every
// set of dice held, every way the others can fall, scored by the engine's offers.
#pragma once

#include "offers.h"
#include "sheetstate.h"

#include <algorithm>
#include <functional>
#include <map>
#include <tuple>
#include <vector>

class BruteForce
{
public:
    using Faces = std::vector<int>; // sorted

    explicit BruteForce(AdviceRules rules)
        : m_rules(rules)
    {
    }

    // Expected points still to come from the start of a turn.
    double betweenTurns(const AdvisorSheet &sheet)
    {
        if (std::all_of(sheet.used.begin() + 1, sheet.used.end(), [](bool used) { return used; }))
            return 0;
        const auto key = keyOf(sheet, 0, {});
        if (const auto found = m_memo.find(key); found != m_memo.end())
            return found->second;
        return m_memo[key] = afterRolling(sheet, {}, 1);
    }

    // The dice on show after roll `rollNumber`, played as well as possible.
    double atRoll(const AdvisorSheet &sheet, Faces dice, int rollNumber)
    {
        std::sort(dice.begin(), dice.end());
        const auto key = keyOf(sheet, -rollNumber, dice);
        if (const auto found = m_memo.find(key); found != m_memo.end())
            return found->second;
        double best = -1;
        for (int row = 1; row <= Row::Categories; ++row) {
            if (!sheet.used[row])
                best = std::max(best, scoring(sheet, dice, row));
        }
        for (int held = 0; rollNumber < MaxRolls && held < (1 << DiceCount); ++held) {
            Faces kept;
            for (int die = 0; die < DiceCount; ++die) {
                if (held & (1 << die))
                    kept.push_back(dice[die]);
            }
            best = std::max(best, afterRolling(sheet, kept, rollNumber + 1));
        }
        return m_memo[key] = best;
    }

    // Keeping `kept` and rolling the other dice as roll `rollNumber`: the mean over all 6^n
    // ways the n other dice can fall.
    double afterRolling(const AdvisorSheet &sheet, const Faces &kept, int rollNumber)
    {
        const auto key = keyOf(sheet, rollNumber, kept);
        if (const auto found = m_memo.find(key); found != m_memo.end())
            return found->second;
        double sum = 0;
        int falls = 0;
        Faces dice = kept;
        const std::function<void()> fall = [&] {
            if (dice.size() == DiceCount) {
                sum += atRoll(sheet, dice, rollNumber);
                ++falls;
                return;
            }
            for (int face = 1; face <= 6; ++face) {
                dice.push_back(face);
                fall();
                dice.pop_back();
            }
        };
        fall();
        return m_memo[key] = sum / falls;
    }

    // Scoring the dice in the row: the offer, the bonus points it brings and the rest.
    double scoring(const AdvisorSheet &sheet, const Faces &dice, int row)
    {
        DiceFaces faces{};
        std::copy(dice.begin(), dice.end(), faces.begin());
        const bool withBonusRow = m_rules == AdviceRules::WithBonusRow;
        const RollOffers offers = OffersFor(faces, withBonusRow && sheet.bonusRowActive);
        const int offer = offers.offer[row];
        double points = offer + (offers.bonusQuorbel ? BonusQuorbelPoints : 0);
        AdvisorSheet next = sheet;
        next.used[row] = true;
        if (row <= Row::Six) {
            next.leftSum += offer;
            if (sheet.leftSum < LeftBonusThreshold && next.leftSum >= LeftBonusThreshold)
                points += LeftBonusPoints;
        }
        if (row == Row::Quorbel)
            next.bonusRowActive = withBonusRow && offer == 50;
        return points + betweenTurns(next);
    }

private:
    using Key = std::tuple<std::array<bool, Row::Categories + 1>, int, bool, int, Faces>;

    static Key keyOf(const AdvisorSheet &sheet, int moment, const Faces &dice)
    {
        return {sheet.used, sheet.leftSum, sheet.bonusRowActive, moment, dice};
    }

    AdviceRules m_rules;
    std::map<Key, double> m_memo;
};
