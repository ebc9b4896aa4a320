// Times the game engine: one roll with its offers and one whole game, and checks that a roll
// (drawing the dice and evaluating them) allocates no memory. Exits with 1 when it does.
#include "benchtools.h"
#include "moves.h"
#include "randomsource.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <vector>

// ---- Counting allocations: every global operator new of this program comes through here ----

namespace {
std::size_t allocations = 0;

void *allocate(std::size_t size)
{
    ++allocations;
    if (void *p = std::malloc(size == 0 ? 1 : size))
        return p;
    throw std::bad_alloc();
}

void *allocateAligned(std::size_t size, std::align_val_t align)
{
    ++allocations;
    const auto alignment = static_cast<std::size_t>(align);
    const std::size_t rounded = (std::max<std::size_t>(size, 1) + alignment - 1) / alignment * alignment;
    if (void *p = std::aligned_alloc(alignment, rounded))
        return p;
    throw std::bad_alloc();
}
} // namespace

void *operator new(std::size_t size) { return allocate(size); }
void *operator new[](std::size_t size) { return allocate(size); }
void *operator new(std::size_t size, std::align_val_t align) { return allocateAligned(size, align); }
void *operator new[](std::size_t size, std::align_val_t align) { return allocateAligned(size, align); }
void *operator new(std::size_t size, const std::nothrow_t &) noexcept
{
    ++allocations;
    return std::malloc(size == 0 ? 1 : size);
}
void *operator new[](std::size_t size, const std::nothrow_t &tag) noexcept { return operator new(size, tag); }
void operator delete(void *p) noexcept { std::free(p); }
void operator delete[](void *p) noexcept { std::free(p); }
void operator delete(void *p, std::size_t) noexcept { std::free(p); }
void operator delete[](void *p, std::size_t) noexcept { std::free(p); }
void operator delete(void *p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void *p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void *p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void *p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete(void *p, const std::nothrow_t &) noexcept { std::free(p); }
void operator delete[](void *p, const std::nothrow_t &) noexcept { std::free(p); }

namespace {

using Clock = std::chrono::steady_clock;

// SplitMix64: cheap enough that the engine, not the generator, dominates the timings.
class FastRandom : public RandomSource
{
public:
    explicit FastRandom(uint64_t seed)
        : m_state(seed)
    {
    }

    int draw(int range) override
    {
        return static_cast<int>((next() >> 32) * static_cast<uint64_t>(range) >> 32);
    }
    bool coin() { return (next() >> 63) != 0; }

private:
    uint64_t next()
    {
        uint64_t z = (m_state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }

    uint64_t m_state;
};

// Keeps results alive so the optimiser cannot drop the work that made them.
volatile int64_t sink = 0;

// Clicks Roll as the session does: the pause function is made at the call.
void roll(Sheet &sheet, FastRandom &random)
{
    if (const std::optional<Rolled> rolled = Roll(sheet, DrawFaces(sheet, random, [](int) {}))) {
        sheet = rolled->sheet;
        sink = sink + rolled->sightings;
    }
}

// A random player rolls at the start of a turn, then rolls again or scores at random.
bool wantsRoll(const Sheet &game, FastRandom &random)
{
    return game.RollNumber() == 0 || (game.CanRoll() && random.coin());
}

void holdAtRandom(Sheet &game, FastRandom &random)
{
    for (int die = 1; die <= DiceCount; ++die) {
        if (const std::optional<Sheet> held = Hold(game, die, random.coin()))
            game = *held;
    }
}

void scoreRandomRow(Sheet &game, FastRandom &random)
{
    int offered[Row::Categories];
    int count = 0;
    for (int row = 1; row <= Row::Categories; ++row) {
        if (game.Look(row) == RowLook::Offer)
            offered[count++] = row;
    }
    game = *Score(game, offered[random.draw(count)]);
}

void playStep(Sheet &game, FastRandom &random)
{
    if (wantsRoll(game, random)) {
        holdAtRandom(game, random);
        roll(game, random);
    } else {
        scoreRandomRow(game, random);
    }
}

void playGame(Sheet &game, FastRandom &random)
{
    game = Sheet();
    while (!game.IsOver())
        playStep(game, random);
    sink = sink + game.GameTotal();
}

constexpr int Rounds = 5;
constexpr auto RoundTime = std::chrono::milliseconds(200);

// Nanoseconds per roll with given faces (the offers, sightings and bonus row worked out), over
// games left at random points of play just before a roll.
double timeRoll(int64_t &calls)
{
    FastRandom random(1);
    std::vector<std::pair<Sheet, DiceFaces>> games(1024);
    for (auto &[game, faces] : games) {
        const int turns = random.draw(Row::Categories);
        while (game.Progress() < turns || !game.CanRoll())
            playStep(game, random);
        faces = DrawFaces(game, random, [](int) {});
    }
    std::vector<double> perCall;
    calls = 0;
    for (int round = 0; round < Rounds; ++round) {
        int64_t n = 0;
        const auto start = Clock::now();
        Clock::time_point now;
        do {
            for (const auto &[game, faces] : games)
                sink = sink + Roll(game, faces)->sightings;
            n += static_cast<int64_t>(games.size());
            now = Clock::now();
        } while (now - start < RoundTime);
        perCall.push_back(std::chrono::duration<double, std::nano>(now - start).count()
                          / static_cast<double>(n));
        calls += n;
    }
    return Median(perCall);
}

// Microseconds per whole game: a new game and random play to its thirteenth row.
double timeWholeGame(int64_t &played)
{
    FastRandom random(2);
    Sheet game;
    std::vector<double> perGame;
    played = 0;
    for (int round = 0; round < Rounds; ++round) {
        int64_t n = 0;
        const auto start = Clock::now();
        Clock::time_point now;
        do {
            for (int i = 0; i < 64; ++i)
                playGame(game, random);
            n += 64;
            now = Clock::now();
        } while (now - start < RoundTime);
        perGame.push_back(std::chrono::duration<double, std::micro>(now - start).count()
                          / static_cast<double>(n));
        played += n;
    }
    return Median(perGame);
}

// Allocations counted inside the rolls of many random games, and inside whole games.
void countAllocations(int64_t rolls, int64_t &rolled, std::size_t &inRolls, int64_t games,
                      std::size_t &inGames)
{
    FastRandom random(3);
    Sheet game;

    rolled = 0;
    inRolls = 0;
    while (rolled < rolls) {
        if (game.IsOver())
            game = Sheet();
        if (!wantsRoll(game, random)) {
            scoreRandomRow(game, random);
            continue;
        }
        holdAtRandom(game, random);
        const std::size_t before = allocations;
        roll(game, random);
        inRolls += allocations - before;
        ++rolled;
    }

    const std::size_t before = allocations;
    for (int64_t i = 0; i < games; ++i)
        playGame(game, random);
    inGames = allocations - before;
}

} // namespace

int main()
{
    // The counter must see this program's allocations, or a count of 0 would prove nothing.
    const std::size_t counted = allocations;
    ::operator delete(::operator new(16));
    if (allocations != counted + 1) {
        std::printf("FAILED: allocations are not being counted.\n");
        return 1;
    }

    std::printf("Quorbel engine benchmarks (%s build)\n\n", QUORBEL_BUILD_TYPE);
    std::printf("%-34s %12s %14s\n", "measure", "count", "per call");

    int64_t calls = 0;
    const double evaluate = timeRoll(calls);
    std::printf("%-34s %12lld %11.1f ns\n", "Roll with given faces", static_cast<long long>(calls), evaluate);

    int64_t played = 0;
    const double whole = timeWholeGame(played);
    std::printf("%-34s %12lld %11.2f µs\n", "whole random game", static_cast<long long>(played), whole);

    int64_t rolled = 0;
    std::size_t inRolls = 0;
    std::size_t inGames = 0;
    constexpr int64_t Games = 10000;
    countAllocations(1000000, rolled, inRolls, Games, inGames);
    std::printf("%-34s %12lld %14.3g\n", "allocations per roll", static_cast<long long>(rolled),
                static_cast<double>(inRolls) / static_cast<double>(rolled));
    std::printf("%-34s %12lld %14.3g\n", "allocations per whole game", static_cast<long long>(Games),
                static_cast<double>(inGames) / static_cast<double>(Games));

    if (inRolls != 0) {
        std::printf("\nFAILED: %zu allocations in %lld rolls; a roll must allocate nothing.\n", inRolls,
                    static_cast<long long>(rolled));
        return 1;
    }
    return 0;
}
