// What the benchmarks share: the middle of a set of timings, and dice from a fixed seed.
#pragma once

#include "randomsource.h"

#include <algorithm>
#include <random>
#include <vector>

inline double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// The same dice run after run, so that runs compare the same games.
class SeededDice : public RandomSource
{
public:
    explicit SeededDice(std::mt19937::result_type seed)
        : m_engine(seed)
    {
    }
    int draw(int range) override { return std::uniform_int_distribution<int>(0, range - 1)(m_engine); }

private:
    std::mt19937 m_engine;
};
