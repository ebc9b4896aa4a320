// Numbering the sets of dice, and what each roll can keep.
#include "dicesets.h"

#include <algorithm>

namespace {

// Reads the counts as base 6 digits, face 1 lowest: two 1s and a 3 give 1 * 36 + 2 = 38. Keys are
// unique only while no count is above 5.
uint32_t keyOf(const FaceCounts &counts)
{
    uint32_t key = 0;
    for (int face = 6; face >= 1; --face)
        key = key * 6 + counts[face];
    return key;
}

// Every set of `size` dice, faces from `face` up, appended to `out`.
void addSets(std::vector<FaceCounts> &out, FaceCounts &counts, int face, int size)
{
    // The last face takes all the dice left, so the set has exactly the size asked for.
    if (face == 6) {
        counts[6] = static_cast<uint8_t>(size);
        out.push_back(counts);
        counts[6] = 0;
        return;
    }
    for (int n = size; n >= 0; --n) {
        counts[face] = static_cast<uint8_t>(n);
        addSets(out, counts, face + 1, size - n);
    }
    counts[face] = 0;
}

} // namespace

const DiceSets &DiceSets::instance()
{
    // Built once, on the first call, even when several threads ask together.
    static const DiceSets sets;
    return sets;
}

DiceSets::DiceSets()
{
    std::vector<FaceCounts> all;
    // Falling sizes give 252 + 126 + 56 + 21 + 6 + 1 = 462 sets, so the rolls take 0 to 251 and
    // the empty keep 461.
    for (int size = DiceCount; size >= 0; --size) {
        FaceCounts counts{};
        addSets(all, counts, 1, size);
    }
    for (int keep = 0; keep < Keeps; ++keep) {
        m_counts[keep] = all[keep];
        int dice = 0;
        for (int face = 1; face <= 6; ++face)
            dice += all[keep][face];
        m_size[keep] = dice;
        m_byKey.emplace_back(keyOf(all[keep]), static_cast<uint16_t>(keep));
    }
    // Must come before the loop below, whose indexOf calls search this list by halves.
    std::sort(m_byKey.begin(), m_byKey.end());

    for (int keep = 0; keep < Keeps; ++keep) {
        for (int face = 1; face <= 6; ++face) {
            // Sets of five keep 0 here, which is also the number of five 1s, so the entry means
            // nothing for them.
            if (m_size[keep] < DiceCount) {
                FaceCounts larger = m_counts[keep];
                ++larger[face];
                m_withFace[keep][face] = static_cast<uint16_t>(indexOf(larger));
            }
            if (m_counts[keep][face] > 0) {
                FaceCounts smaller = m_counts[keep];
                --smaller[face];
                m_smaller[keep][m_smallerCount[keep]++] = static_cast<uint16_t>(indexOf(smaller));
            }
        }
    }

    // Multinomial: 5! / (n1! ... n6!) of the 6^5 equally likely falls.
    constexpr std::array<int, 6> factorial{1, 1, 2, 6, 24, 120};
    for (int roll = 0; roll < Rolls; ++roll) {
        // For 2 2 2 5 5 this is 120 / 6 / 2 = 10 ways, a chance of 10 / 7776.
        int ways = factorial[DiceCount];
        for (int face = 1; face <= 6; ++face)
            ways /= factorial[m_counts[roll][face]];
        m_probability[roll] = ways / 7776.0;

        m_subKeepStart[roll] = static_cast<uint32_t>(m_subKeeps.size());
        for (int keep = 0; keep < Keeps; ++keep) {
            bool inside = true;
            for (int face = 1; face <= 6; ++face)
                inside = inside && m_counts[keep][face] <= m_counts[roll][face];
            if (inside)
                m_subKeeps.push_back(static_cast<uint16_t>(keep));
        }
    }
    // One entry past the last roll, so subKeeps can take the next start as the end for that roll
    // too.
    m_subKeepStart[Rolls] = static_cast<uint32_t>(m_subKeeps.size());
}

DiceFaces DiceSets::faces(int keep) const
{
    DiceFaces dice{};
    int die = 0;
    for (int face = 1; face <= 6; ++face) {
        for (int n = 0; n < m_counts[keep][face]; ++n)
            dice[die++] = static_cast<uint8_t>(face);
    }
    return dice;
}

std::span<const uint16_t> DiceSets::subKeeps(int roll) const
{
    return {m_subKeeps.data() + m_subKeepStart[roll], m_subKeepStart[roll + 1] - m_subKeepStart[roll]};
}

int DiceSets::indexOf(const FaceCounts &counts) const
{
    int dice = 0;
    for (int face = 1; face <= 6; ++face)
        dice += counts[face];
    // Larger sets must be turned away before the key is made: six 1s would give key 6, the same as
    // a single 2.
    if (counts[0] != 0 || dice > DiceCount)
        return -1;
    const uint32_t key = keyOf(counts);
    // Paired with 0, the lowest set number, the key sorts no later than its own entry, so the
    // search cannot step past it.
    const auto it = std::lower_bound(m_byKey.begin(), m_byKey.end(), std::make_pair(key, uint16_t{0}));
    return it != m_byKey.end() && it->first == key ? it->second : -1;
}
