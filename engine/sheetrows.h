// The rows of the score sheet and the numbers the rules are built from.
#pragma once

// Rows of the score sheet, numbered as the sheet's labels are tagged.
namespace Row {
constexpr int Ace = 1;
constexpr int Six = 6;
constexpr int ThreeOfAKind = 7;
constexpr int FourOfAKind = 8;
constexpr int FullHouse = 9;
constexpr int SmallStraight = 10;
constexpr int LargeStraight = 11;
constexpr int Quorbel = 12;
constexpr int Chance = 13;
constexpr int BonusQuorbel = 14;
constexpr int Categories = 13;
} // namespace Row

constexpr int DiceCount = 5;
constexpr int MaxRolls = 3;
constexpr int LeftBonusThreshold = 63;
constexpr int LeftBonusPoints = 35;
constexpr int FullHousePoints = 25;
constexpr int SmallStraightPoints = 30;
constexpr int LargeStraightPoints = 40;
constexpr int QuorbelPoints = 50;
constexpr int BonusQuorbelPoints = 100;
