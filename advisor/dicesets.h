// Every set of dice a turn can show or keep, numbered once so a turn's values fit in arrays.
#pragma once

#include "offers.h"

#include <array>
#include <cstdint>
#include <span>
#include <vector>

// Dice are told apart by their faces only, so a set of dice is how many show each face.
using FaceCounts = std::array<uint8_t, 7>; // index 1 to 6

class DiceSets
{
public:
    // The 252 ways five dice can fall come first, then the smaller keeps by falling size,
    // the empty keep last: every keep's one-die-larger sets have lower numbers.
    static constexpr int Rolls = 252;
    static constexpr int Keeps = 462;
    static constexpr int EmptyKeep = Keeps - 1;

    static const DiceSets &instance();

    int size(int keep) const { return m_size[keep]; }
    const FaceCounts &counts(int keep) const { return m_counts[keep]; }
    // The faces of a set, lowest first, in its first size() places.
    DiceFaces faces(int keep) const;
    // The keep with one more die showing `face`; only for keeps of fewer than five dice.
    int withFace(int keep, int face) const { return m_withFace[keep][face]; }
    // The keeps with one die fewer: one per face the keep shows.
    std::span<const uint16_t> smallerKeeps(int keep) const { return {m_smaller[keep].data(), m_smallerCount[keep]}; }
    // The chance of rolling exactly this set with all five dice.
    double probability(int roll) const { return m_probability[roll]; }
    // Every distinct keep that can be taken from the roll, all five dice and none included.
    std::span<const uint16_t> subKeeps(int roll) const;
    // The number of a set, or -1 when the counts do not make one of at most five dice.
    int indexOf(const FaceCounts &counts) const;

private:
    DiceSets();

    std::array<FaceCounts, Keeps> m_counts{};
    std::array<int, Keeps> m_size{};
    std::array<std::array<uint16_t, 7>, Keeps> m_withFace{};
    std::array<std::array<uint16_t, 6>, Keeps> m_smaller{};
    std::array<uint8_t, Keeps> m_smallerCount{};
    std::array<double, Rolls> m_probability{};
    std::vector<uint16_t> m_subKeeps;
    std::array<uint32_t, Rolls + 1> m_subKeepStart{};
    // Each set's counts read as a number in base 6, sorted, with the set's number beside it.
    std::vector<std::pair<uint32_t, uint16_t>> m_byKey;
};
