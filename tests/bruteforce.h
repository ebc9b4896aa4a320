// The value of play written the plain way, for checking the advisor on small sheets: every
// set of dice held, every way the others can fall, scored by the engine's offers; and how a
// turn ends and whether the left bonus is reached when play follows the best choice.
#pragma once

#include "dicesets.h"
#include "offers.h"
#include "sheetstate.h"
#include "turnoutlook.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>
#include <vector>

class BruteForce
{
public:
    // Up to five faces, in any order, kept as the engine takes them; unused places stay 0.
    struct Faces
    {
        Faces() = default;
        // The first `count` of `faces`, as the advisor lists a keep.
        Faces(const std::array<int, DiceCount> &faces, int count)
        {
            for (int die = 0; die < count; ++die)
                add(faces[std::size_t(die)]);
        }
        void add(int f) { face[std::size_t(size++)] = uint8_t(f); }

        DiceFaces face{};
        int size = 0;
    };

    // Index 0: the chance of reaching the left bonus by the end of the game; index `row`: the
    // chance of the turn ending in that row.
    using Outlook = std::array<double, Row::Categories + 1>;

    explicit BruteForce(AdviceRules rules)
        : m_rules(rules)
    {
    }

    // Expected points still to come from the start of a turn.
    double betweenTurns(const AdvisorSheet &sheet)
    {
        if (std::all_of(sheet.used.begin() + 1, sheet.used.end(), [](bool used) { return used; }))
            return 0;
        return afterRolling(sheet, {}, 1);
    }

    // The dice on show after roll `rollNumber`, played as well as possible.
    double atRoll(const AdvisorSheet &sheet, const Faces &dice, int rollNumber)
    {
        double &memo = turnOf(sheet).atRoll[std::size_t(rollNumber - 1)][codeOf(dice)];
        if (!std::isnan(memo))
            return memo;
        double best = -1;
        for (int row = 1; row <= Row::Categories; ++row) {
            if (!sheet.used[row])
                best = std::max(best, scoring(sheet, dice, row));
        }
        for (int held = 0; rollNumber < MaxRolls && held < (1 << DiceCount); ++held) {
            Faces kept;
            for (int die = 0; die < DiceCount; ++die) {
                if (held & (1 << die))
                    kept.add(dice.face[std::size_t(die)]);
            }
            best = std::max(best, afterRolling(sheet, kept, rollNumber + 1));
        }
        return memo = best;
    }

    // Keeping `kept` and rolling the other dice as roll `rollNumber`: the mean over all 6^n
    // ways the n other dice can fall.
    double afterRolling(const AdvisorSheet &sheet, const Faces &kept, int rollNumber)
    {
        double &memo = turnOf(sheet).afterRolling[std::size_t(rollNumber - 1)][codeOf(kept)];
        if (!std::isnan(memo))
            return memo;
        const int rolled = DiceCount - kept.size;
        const int falls = int(std::lround(std::pow(6, rolled)));
        double sum = 0;
        for (int fall = 0; fall < falls; ++fall) {
            Faces dice = kept;
            for (int die = 0, rest = fall; die < rolled; ++die, rest /= 6)
                dice.add(rest % 6 + 1);
            sum += atRoll(sheet, dice, rollNumber);
        }
        return memo = sum / falls;
    }

    // Scoring the dice in the row: the offer, the bonus points it brings and the rest.
    double scoring(const AdvisorSheet &sheet, const Faces &dice, int row)
    {
        const RollOffers offers = offersFor(sheet, dice);
        const AdvisorSheet next = afterScoring(sheet, offers, row);
        double points = offers.offer[row] + (offers.bonusQuorbel ? BonusQuorbelPoints : 0);
        if (sheet.leftSum < LeftBonusThreshold && next.leftSum >= LeftBonusThreshold)
            points += LeftBonusPoints;
        return points + betweenTurns(next);
    }

    // Best play's choice among all of a moment's: the first, scoring before keeping, rows in
    // sheet order, keeps by their number, whose value is the best's but for rounding.
    Outlook outlookAtRoll(const AdvisorSheet &sheet, const Faces &dice, int rollNumber)
    {
        auto [found, added] = turnOf(sheet).outlookAtRoll[std::size_t(rollNumber - 1)].try_emplace(codeOf(dice));
        if (!added)
            return found->second;
        std::vector<std::pair<double, Outlook>> candidates;
        for (int row = 1; row <= Row::Categories; ++row) {
            if (!sheet.used[row])
                candidates.emplace_back(scoring(sheet, dice, row), outlookOfScoring(sheet, dice, row));
        }
        std::map<int, Faces> keeps;
        for (int held = 0; rollNumber < MaxRolls && held < (1 << DiceCount); ++held) {
            Faces kept;
            FaceCounts counts{};
            for (int die = 0; die < DiceCount; ++die) {
                if (held & (1 << die)) {
                    kept.add(dice.face[std::size_t(die)]);
                    ++counts[std::size_t(dice.face[std::size_t(die)])];
                }
            }
            keeps.emplace(DiceSets::instance().indexOf(counts), kept);
        }
        for (const auto &[number, kept] : keeps)
            candidates.emplace_back(afterRolling(sheet, kept, rollNumber + 1), outlookAfterRolling(sheet, kept, rollNumber + 1));
        double best = -1;
        for (const auto &candidate : candidates)
            best = std::max(best, candidate.first);
        const auto chosen = std::find_if(candidates.begin(), candidates.end(), [best](const auto &candidate) {
            return candidate.first >= best - TieTolerance;
        });
        return found->second = chosen->second;
    }

    Outlook outlookAfterRolling(const AdvisorSheet &sheet, const Faces &kept, int rollNumber)
    {
        auto [found, added] = turnOf(sheet).outlookAfterRolling[std::size_t(rollNumber - 1)].try_emplace(codeOf(kept));
        if (!added)
            return found->second;
        const int rolled = DiceCount - kept.size;
        const int falls = int(std::lround(std::pow(6, rolled)));
        Outlook sum{};
        for (int fall = 0; fall < falls; ++fall) {
            Faces dice = kept;
            for (int die = 0, rest = fall; die < rolled; ++die, rest /= 6)
                dice.add(rest % 6 + 1);
            const Outlook outlook = outlookAtRoll(sheet, dice, rollNumber);
            for (std::size_t i = 0; i < sum.size(); ++i)
                sum[i] += outlook[i] / falls;
        }
        return found->second = sum;
    }

    Outlook outlookOfScoring(const AdvisorSheet &sheet, const Faces &dice, int row)
    {
        const AdvisorSheet next = afterScoring(sheet, offersFor(sheet, dice), row);
        Outlook outlook{};
        outlook[std::size_t(row)] = 1;
        outlook[0] = bonusBetweenTurns(next);
        return outlook;
    }

    // The chance of reaching the left bonus by the end of the game from the start of a turn.
    double bonusBetweenTurns(const AdvisorSheet &sheet)
    {
        if (sheet.leftSum >= LeftBonusThreshold)
            return 1;
        if (std::all_of(sheet.used.begin() + 1, sheet.used.end(), [](bool used) { return used; }))
            return 0;
        return outlookAfterRolling(sheet, {}, 1)[0];
    }

private:
    RollOffers offersFor(const AdvisorSheet &sheet, const Faces &dice) const
    {
        return OffersFor(dice.face, m_rules == AdviceRules::WithBonusRow && sheet.bonusRowActive);
    }

    // The sheet the next turn starts from once `row` takes its offer.
    AdvisorSheet afterScoring(const AdvisorSheet &sheet, const RollOffers &offers, int row) const
    {
        AdvisorSheet next = sheet;
        next.used[row] = true;
        if (row <= Row::Six)
            next.leftSum += offers.offer[row];
        if (row == Row::Quorbel)
            next.bonusRowActive = m_rules == AdviceRules::WithBonusRow && offers.offer[row] == 50;
        return next;
    }

    // The faces in any order give the same code: how many show each face, in base 6.
    static constexpr int Codes = 6 * 6 * 6 * 6 * 6 * 6;
    static std::size_t codeOf(const Faces &dice)
    {
        std::size_t code = 0;
        for (int die = 0; die < dice.size; ++die) {
            std::size_t place = 1;
            for (int face = 1; face < dice.face[std::size_t(die)]; ++face)
                place *= 6;
            code += place;
        }
        return code;
    }

    // What is known of one sheet's turn, by roll number and dice; NaN where not yet worked out.
    struct Turn
    {
        std::array<std::vector<double>, MaxRolls> atRoll;
        std::array<std::vector<double>, MaxRolls> afterRolling;
        std::array<std::map<std::size_t, Outlook>, MaxRolls> outlookAtRoll;
        std::array<std::map<std::size_t, Outlook>, MaxRolls> outlookAfterRolling;
    };

    Turn &turnOf(const AdvisorSheet &sheet)
    {
        int key = sheet.leftSum * 2 + (sheet.bonusRowActive ? 1 : 0);
        for (int row = 1; row <= Row::Categories; ++row)
            key = key * 2 + (sheet.used[row] ? 1 : 0);
        auto [found, added] = m_turns.try_emplace(key);
        if (added) {
            for (int roll = 0; roll < MaxRolls; ++roll) {
                found->second.atRoll[std::size_t(roll)].assign(Codes, NAN);
                found->second.afterRolling[std::size_t(roll)].assign(Codes, NAN);
            }
        }
        return found->second;
    }

    AdviceRules m_rules;
    std::map<int, Turn> m_turns;
};
