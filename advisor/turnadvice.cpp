// Listing the choices of one moment of a turn from the solved turn.
#include "turnadvice.h"

#include "advicetable.h"
#include "dicesets.h"

#include <algorithm>

TurnAdvice::TurnAdvice(const AdviceTable &table, const AdvisorSheet &sheet)
    : m_solver(table.rules(), 1)
    , m_full(SheetLayout::usedMaskOf(sheet) == SheetLayout::FullMask)
{
    if (m_full)
        return;
    const SheetLayout::Place place = SheetLayout::placeOf(sheet);
    m_solver.solve(table.values(), place.usedMask, place.bonusRowActive, place.leftSum, 1);
}

double TurnAdvice::beforeFirstRoll() const
{
    return m_full ? 0.0 : m_solver.start(0);
}

std::vector<Choice> TurnAdvice::choices(const std::array<int, DiceCount> &dice, int rollNumber) const
{
    std::vector<Choice> list;
    if (m_full || rollNumber < 1 || rollNumber > MaxRolls
        || std::any_of(dice.begin(), dice.end(), [](int face) { return face < 1 || face > 6; }))
        return list;
    const DiceSets &sets = DiceSets::instance();
    FaceCounts counts{};
    for (int face : dice)
        ++counts[std::size_t(face)];
    const int roll = sets.indexOf(counts);
    list.reserve(std::size_t(Row::Categories) + (rollNumber < MaxRolls ? sets.subKeeps(roll).size() : 0));

    for (int row = 1; row <= Row::Categories; ++row) {
        if (m_solver.isOpen(row))
            list.push_back({Choice::Kind::Score, {}, 0, row, m_solver.scoreValue(roll, row, 0)});
    }
    if (rollNumber < MaxRolls) {
        // Sub-keeps come larger keeps first, since the sets are numbered that way.
        for (uint16_t keep : sets.subKeeps(roll)) {
            Choice choice{Choice::Kind::Keep, {}, sets.size(keep), 0,
                          m_solver.keepValue(MaxRolls - rollNumber, keep, 0)};
            const DiceFaces faces = sets.faces(keep);
            std::copy(faces.begin(), faces.end(), choice.keep.begin());
            list.push_back(choice);
        }
    }
    std::stable_sort(list.begin(), list.end(), [](const Choice &a, const Choice &b) { return a.value > b.value; });
    return list;
}
