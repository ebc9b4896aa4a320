// The clock-seeded uniform random source.
#include "randomsource.h"

#include <chrono>

// Seeds one engine from the clock and advances it with each draw; draw(6) gives 0 to 5, and range
// must be at least 1.
ClockSeededRandom::ClockSeededRandom()
    : m_engine(static_cast<std::mt19937::result_type>(
          std::chrono::system_clock::now().time_since_epoch().count()))
{
}

int ClockSeededRandom::draw(int range)
{
    return std::uniform_int_distribution<int>(0, range - 1)(m_engine);
}
