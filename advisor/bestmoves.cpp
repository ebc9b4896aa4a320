// Playing by the advisor's moves: the faces it is asked about, the holds a keep takes, a turn played best.
#include "bestmoves.h"

#include "moves.h"

// Carries out a turn's advice on a real sheet: the faces shown select the choices, a chosen keep
// becomes holds on particular dice, and the next roll starts this again until a scoring comes
// first.
std::array<int, DiceCount> FacesOf(const Sheet &sheet)
{
    std::array<int, DiceCount> faces{};
    for (int die = 1; die <= DiceCount; ++die)
        faces[std::size_t(die - 1)] = sheet.Die(die);
    return faces;
}

std::array<bool, DiceCount> HoldsForKeep(const Sheet &sheet, const Choice &keep)
{
    std::array<int, 7> wanted{};
    for (int i = 0; i < keep.keepCount; ++i)
        ++wanted[keep.keep[i]];
    std::array<bool, DiceCount> hold{};
    // Held dice are matched first: with 4s on dice 1 to 3, only die 3 held and a keep of one 4,
    // the hold stays on die 3 instead of moving to die 1.
    for (bool heldFirst : {true, false}) {
        for (int die = 1; die <= DiceCount; ++die) {
            if (!hold[die - 1] && sheet.IsHeld(die) == heldFirst && wanted[sheet.Die(die)] > 0) {
                --wanted[sheet.Die(die)];
                hold[die - 1] = true;
            }
        }
    }
    return hold;
}

Sheet PlayTurnByBestMoves(Sheet sheet, const TurnAdvice &advice, RandomSource &dice)
{
    const auto roll = [&] { sheet = Roll(sheet, DrawFaces(sheet, dice, [](int) {}))->sheet; };
    roll();
    for (;;) {
        const Choice best = advice.choices(FacesOf(sheet), int(sheet.RollNumber())).front();
        if (best.kind == Choice::Kind::Score)
            return *Score(sheet, best.row);
        const std::array<bool, DiceCount> hold = HoldsForKeep(sheet, best);
        // Each die is set either way, so a hold the keep does not want is released.
        for (int die = 1; die <= DiceCount; ++die)
            sheet = *Hold(sheet, die, hold[std::size_t(die - 1)]);
        roll();
    }
}
