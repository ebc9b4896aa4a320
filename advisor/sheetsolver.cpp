// The sheets with the same number of used rows depend only on sheets with more, so each such
// level is shared out among the threads.
#include "sheetsolver.h"

#include "turnoutlook.h"
#include "turnsolver.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <thread>

namespace {

constexpr int Blocks = SheetLayout::LeftSums / TurnSolver<LaneBlock>::Width;

struct Task
{
    int usedMask;
    bool bonusRowActive;
};

// The left sums from which the left bonus is still open: some left row open and enough
// points there to reach it, and no more than the used left rows can have made (the left sums
// above that belong to sheets no game reaches; their chance is left 0).
std::pair<int, int> openBonusLeftSums(int usedMask)
{
    int usedMost = 0;
    int openMost = 0;
    for (int row = Row::Ace; row <= Row::Six; ++row)
        (usedMask & SheetLayout::bitOf(row) ? usedMost : openMost) += DiceCount * row;
    return {std::max(0, LeftBonusThreshold - openMost), std::min(LeftBonusThreshold - 1, usedMost)};
}

void solveTasks(AdviceRules rules, const std::vector<Task> &tasks, std::atomic<std::size_t> &next,
                SolvedSheets &solved)
{
    TurnSolver<LaneBlock> solver(rules, Blocks);
    TurnOutlook<1> outlook;
    for (std::size_t task = next++; task < tasks.size(); task = next++) {
        const auto [usedMask, active] = tasks[task];
        solver.solve(solved.values.data(), usedMask, active, 0, Blocks);
        const auto [bonusFrom, bonusTo] = openBonusLeftSums(usedMask);
        for (int left = 0; left < SheetLayout::LeftSums; ++left) {
            const std::size_t index = SheetLayout::indexOf(usedMask, left, active);
            solved.values[index] = solver.start(left);
            if (left >= LeftBonusThreshold) {
                solved.bonusChances[index] = 1;
            } else if (left >= bonusFrom && left <= bonusTo) {
                outlook.solve(solver, left, rules, solved.bonusChances.data(), usedMask, active, left);
                outlook.solveWholeTurn();
                solved.bonusChances[index] = outlook.beforeFirstRoll().lane[0];
            }
        }
    }
}

} // namespace

SolvedSheets SolveSheets(AdviceRules rules, int threads, int fromMask)
{
    SolvedSheets solved{std::vector<double>(SheetLayout::Values), std::vector<double>(SheetLayout::Values)};
    // A full sheet has nothing to come: its values stay 0, and its bonus is reached or lost.
    for (bool active : {false, true})
        solved.bonusChances[SheetLayout::indexOf(SheetLayout::FullMask, LeftBonusThreshold, active)] = 1;
    for (int used = Row::Categories - 1; used >= std::popcount(unsigned(fromMask)); --used) {
        std::vector<Task> tasks;
        for (int mask = 0; mask < SheetLayout::FullMask; ++mask) {
            if (std::popcount(unsigned(mask)) != used || (mask & fromMask) != fromMask)
                continue;
            tasks.push_back({mask, false});
            // Only a used row 12 can make the bonus row active.
            if (mask & SheetLayout::bitOf(Row::Quorbel))
                tasks.push_back({mask, true});
        }
        std::atomic<std::size_t> next = 0;
        std::vector<std::jthread> workers;
        for (int t = 1; t < threads; ++t)
            workers.emplace_back([&] { solveTasks(rules, tasks, next, solved); });
        solveTasks(rules, tasks, next, solved);
    }
    return solved;
}
