// Where the dice get their faces from: a uniform source, replaceable so tests can fix the dice.
#pragma once

#include <random>

class RandomSource
{
public:
    virtual ~RandomSource() = default;
    // An integer from 0 to range - 1.
    virtual int draw(int range) = 0;
};

// The game's source, seeded once from the clock.
class ClockSeededRandom : public RandomSource
{
public:
    ClockSeededRandom();
    int draw(int range) override;

private:
    std::mt19937 m_engine;
};
