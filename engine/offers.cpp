// The offer of every row for five dice, with the bonus row's special offers.
#include "offers.h"

#include <algorithm>
#include <initializer_list>

RollOffers OffersFor(const DiceFaces &dice, bool bonusRowActive)
{
    std::array<int, 7> count{};
    int sum = 0;
    for (uint8_t face : dice) {
        ++count[face];
        sum += face;
    }
    const auto countOf = [&count](auto pred) {
        return std::any_of(count.begin() + 1, count.end(), pred);
    };
    const auto has = [&count](std::initializer_list<int> faces) {
        return std::all_of(faces.begin(), faces.end(), [&count](int f) { return count[f] > 0; });
    };
    const bool allEqual = count[dice[0]] == DiceCount;

    RollOffers result;
    auto &offer = result.offer;
    for (int face = 1; face <= 6; ++face)
        offer[face] = face * count[face];
    offer[Row::ThreeOfAKind] = countOf([](int c) { return c >= 3; }) ? sum : 0;
    offer[Row::FourOfAKind] = countOf([](int c) { return c >= 4; }) ? sum : 0;
    // Five of a kind is not a full house.
    const bool fullHouse = countOf([](int c) { return c == 2; }) && countOf([](int c) { return c == 3; });
    offer[Row::FullHouse] = fullHouse ? FullHousePoints : 0;
    const bool smallStraight = has({1, 2, 3, 4}) || has({2, 3, 4, 5}) || has({3, 4, 5, 6});
    offer[Row::SmallStraight] = smallStraight ? SmallStraightPoints : 0;
    const bool allDifferent = !countOf([](int c) { return c > 1; });
    offer[Row::LargeStraight] = allDifferent && !has({1, 6}) ? LargeStraightPoints : 0;
    offer[Row::Quorbel] = allEqual ? QuorbelPoints : 0;
    offer[Row::Chance] = sum;

    // A further five of a kind makes every row worth its best, the left rows five of their own
    // face whichever face the dice show.
    if (bonusRowActive && allEqual) {
        result.bonusQuorbel = true;
        for (int face = 1; face <= 6; ++face)
            offer[face] = 5 * face;
        offer[Row::FullHouse] = FullHousePoints;
        offer[Row::SmallStraight] = SmallStraightPoints;
        offer[Row::LargeStraight] = LargeStraightPoints;
    }
    return result;
}
