// Listing the choices of one moment of a turn from the solved turn.
#include "turnadvice.h"

#include "advicetable.h"
#include "dicesets.h"

#include <algorithm>

namespace {

// The set of the five dice, or -1 when they are not five faces of 1 to 6.
int rollOf(const std::array<int, DiceCount> &dice)
{
    // Tested first because each face is used as an index into the counts below.
    if (std::any_of(dice.begin(), dice.end(), [](int face) { return face < 1 || face > 6; }))
        return -1;
    FaceCounts counts{};
    for (int face : dice)
        ++counts[std::size_t(face)];
    return DiceSets::instance().indexOf(counts);
}

} // namespace

// Holds only a pointer to `table`, which must outlive this object. The solver has a single lane,
// so lane 0 stands for the sheet's own left sum throughout.
TurnAdvice::TurnAdvice(const AdviceTable &table, const AdvisorSheet &sheet)
    : m_table(&table)
    , m_solver(table.rules(), 1)
{
    solveFor(sheet);
}

void TurnAdvice::solveFor(const AdvisorSheet &sheet)
{
    m_place = SheetLayout::placeOf(sheet);
    m_full = m_place.usedMask == SheetLayout::FullMask;
    // Marks the last turn's outlook as stale but keeps its memory for the next solve.
    m_outlookSolved = false;
    // A full sheet leaves the solver as it was, perhaps with an earlier turn, so each public query
    // tests m_full before reading it.
    if (!m_full)
        m_solver.solve(m_table->values(), m_place.usedMask, m_place.bonusRowActive, m_place.leftSum, 1);
}

TurnAdvice::~TurnAdvice() = default;
TurnAdvice::TurnAdvice(TurnAdvice &&) noexcept = default;

// Const, yet it fills mutable members on demand, so threads must not query one object at the same
// time.
const TurnOutlook<Row::Categories + 1> &TurnAdvice::turnOutlook(int rollNumber) const
{
    if (!m_outlook)
        m_outlook = std::make_unique<TurnOutlook<Row::Categories + 1>>();
    if (!m_outlookSolved) {
        m_outlook->solve(m_solver, 0, m_table->rules(), m_table->bonusChances(), m_place.usedMask,
                         m_place.bonusRowActive, m_place.leftSum);
        m_outlookSolved = true;
    }
    // Has to follow solve(), which clears the whole-turn mark. Only roll number 0 reads every
    // keep's chances; later rolls skip this work.
    if (rollNumber == 0 && !m_outlook->wholeTurnSolved())
        m_outlook->solveWholeTurn();
    return *m_outlook;
}

TurnChances TurnAdvice::outlook(const Choice &choice, const std::array<int, DiceCount> &dice, int rollNumber) const
{
    const int roll = rollOf(dice);
    if (m_full || roll < 0 || rollNumber < 1 || rollNumber > MaxRolls)
        return {};
    if (choice.kind == Choice::Kind::Score)
        return m_solver.isOpen(choice.row) ? turnOutlook(rollNumber).ofScoring(roll, choice.row) : TurnChances{};
    FaceCounts counts{};
    for (int i = 0; i < choice.keepCount; ++i) {
        const int face = choice.keep[std::size_t(i)];
        if (face < 1 || face > 6)
            return {};
        ++counts[std::size_t(face)];
    }
    const DiceSets &sets = DiceSets::instance();
    const int keep = sets.indexOf(counts);
    // Only what the dice on show hold can be kept.
    for (int face = 1; face <= 6; ++face) {
        if (counts[std::size_t(face)] > sets.counts(roll)[std::size_t(face)])
            return {};
    }
    // After roll 3 there is nothing left to roll, so a keep is no choice.
    if (rollNumber == MaxRolls || keep < 0)
        return {};
    // Rolls left are 3 - 1 = 2 after roll 1, and 1 after roll 2.
    return turnOutlook(rollNumber).ofKeep(keep, MaxRolls - rollNumber);
}

TurnChances TurnAdvice::bestOutlook(const std::array<int, DiceCount> &dice, int rollNumber) const
{
    if (m_full)
        return {};
    // Answered before the dice are looked at, so they may hold anything here.
    if (rollNumber == 0)
        return turnOutlook(0).beforeFirstRoll();
    const int roll = rollOf(dice);
    if (roll < 0 || rollNumber < 1 || rollNumber > MaxRolls)
        return {};
    return turnOutlook(rollNumber).atRoll(roll, rollNumber);
}

double TurnAdvice::beforeFirstRoll() const
{
    return m_full ? 0.0 : m_solver.start(0);
}

std::vector<Choice> TurnAdvice::choices(const std::array<int, DiceCount> &dice, int rollNumber) const
{
    std::vector<Choice> list;
    const int roll = rollOf(dice);
    if (m_full || rollNumber < 1 || rollNumber > MaxRolls || roll < 0)
        return list;
    const DiceSets &sets = DiceSets::instance();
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
    // The list is in the order that breaks ties; best play takes the first choice as good as
    // the best but for rounding, and it leads the list.
    const double top = std::max_element(list.begin(), list.end(), [](const Choice &a, const Choice &b) {
                           return a.value < b.value;
                       })->value;
    // A sheet that isn't full has an open row, so the list is not empty, and the maximum itself
    // passes this test, so `pick` is valid. TurnOutlook likewise keeps dice only if that beats
    // scoring by more than TieTolerance, so both agree on best play.
    const auto pick = std::find_if(list.begin(), list.end(),
                                   [top](const Choice &c) { return c.value >= top - TieTolerance; });
    // Moves the pick to the front and the ones before it back by one, their order intact: A B C D
    // with C picked becomes C A B D. A swap would upset the tie order.
    std::rotate(list.begin(), pick, pick + 1);
    // Starts after the pick, which must stay first even if a later choice is worth a rounding
    // error more. Stable, so exact equals keep the order they were listed in.
    std::stable_sort(list.begin() + 1, list.end(), [](const Choice &a, const Choice &b) { return a.value > b.value; });
    return list;
}
