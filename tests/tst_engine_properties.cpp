// Plays many random games to the end, with random holds, rows and undos, and checks after
// every step what must always hold on the score sheet.
#include "applymove.h"
#include "randomsource.h"

#include <QTest>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <optional>
#include <random>

namespace {

// Game number i gets the seed FirstSeed + i, so a failing game can be played again alone from its
// own seed.
constexpr int Games = 2000;
constexpr std::mt19937::result_type FirstSeed = 20261215;

// Draws the dice from the same engine that makes the player's choices, so one seed fixes the whole
// game.
class SeededDice : public RandomSource
{
public:
    explicit SeededDice(std::mt19937 &engine)
        : m_engine(engine)
    {
    }
    // Both ends of the distribution are included, hence range - 1: a range of 6 gives 0 to 5. The
    // range must be at least 1.
    int draw(int range) override { return std::uniform_int_distribution<int>(0, range - 1)(m_engine); }

private:
    // A reference, not a copy: a copied engine would give the dice the same numbers as the
    // player's choices. The engine must outlive this object.
    std::mt19937 &m_engine;
};

// One random game and the checks made after each of its steps.
class RandomGame
{
public:
    explicit RandomGame(std::mt19937::result_type seed)
        : m_random(seed)
        , m_dice(m_random)
    {
    }

    // Plays to the end; returns an empty string, or what went wrong at which step.
    QString play()
    {
        while (!m_game.IsOver()) {
            ++m_step;
            // At roll number 0 there is nothing to score, so a roll is forced. Later, three times
            // in four, the player rolls again while the rules allow it; otherwise the step scores
            // a row.
            const bool again = m_game.RollNumber() == 0 || (m_game.CanRoll() && chance(0.75));
            const QString fault = again ? roll() : score();
            if (!fault.isEmpty())
                return QStringLiteral("step %1: %2").arg(m_step).arg(fault);
        }
        // The history sets aside a finished game whose bonus row the rules could not make.
        if (!BonusRowCanHold(m_game.BonusQuorbel(), m_game.Value(Row::Quorbel)))
            return QStringLiteral("a finished game's bonus row %1 beside Quorbel %2")
                .arg(m_game.BonusQuorbel())
                .arg(m_game.Value(Row::Quorbel));
        return {};
    }

private:
    bool chance(double p) { return std::bernoulli_distribution(p)(m_random); }
    int pick(int from, int to) { return std::uniform_int_distribution<int>(from, to)(m_random); }

    // Holds dice, rolls and checks the result. The values to compare are read after the holds and
    // before the roll is applied, so any difference comes from the roll.
    QString roll()
    {
        if (m_game.RollNumber() > 0)
            hold();
        const int quorbels = m_game.GameQuorbels();
        const int cues = m_cues;
        const int32_t bonus = m_game.BonusQuorbel();
        // Joined with "and" at each pause, so one pause out of range keeps it false whatever
        // follows.
        bool pauseInRange = true;
        const DiceFaces faces = DrawFaces(m_game, m_dice, [&pauseInRange](int pause) {
            pauseInRange = pauseInRange && pause >= 0 && pause < 10;
        });
        if (!Apply(m_play, Roll(m_play, faces), m_cues))
            return QStringLiteral("a roll was refused at roll %1").arg(m_game.RollNumber());
        if (!pauseInRange)
            return QStringLiteral("a pause outside 0 to 9 ms");
        // The bonus row may move either way on a roll, hence the absolute value, but by no more
        // than one BonusQuorbelPoints.
        if (std::abs(m_game.BonusQuorbel() - bonus) > BonusQuorbelPoints)
            return QStringLiteral("a roll took the bonus row from %1 to %2")
                .arg(bonus)
                .arg(m_game.BonusQuorbel());
        return checkEvaluation(quorbels, cues, QStringLiteral("roll"));
    }

    // The face most dice show, the higher one on a tie.
    int commonFace() const
    {
        // Seven places, so that a face from 1 to 6 is its own index; place 0 stays unused.
        std::array<int, 7> count{};
        for (int die = 1; die <= DiceCount; ++die)
            ++count[m_game.Die(die)];
        int common = 1;
        for (int face = 2; face <= 6; ++face) {
            // "Not less than" lets the later, higher face win a tie: with 3 3 5 5 6 the choice
            // moves from 1 to 2, 3 and then 5, and the single 6 does not replace it.
            if (count[face] >= count[common])
                common = face;
        }
        return common;
    }

    // Mostly holds the dice of the commonest face, as a player chasing five of a kind would;
    // otherwise holds at random.
    void hold()
    {
        const int common = commonFace();
        // Decided once for all the dice. Each die is then told to be held or released, so holds
        // from the roll before do not linger by chance.
        const bool chase = chance(0.9);
        for (int die = 1; die <= DiceCount; ++die)
            Apply(m_play, Hold(m_play, die, chase ? m_game.Die(die) == common : chance(0.4)));
    }

    // A row at random, the best offer, or the left row of the commonest face, so that games
    // reach the bonus row and the left bonus as well as every row scored with 0.
    int chooseRow()
    {
        // The offered rows are packed at the front, and only the first count places mean anything.
        std::array<int, Row::Categories> offered{};
        int count = 0;
        for (int row = 1; row <= Row::Categories; ++row) {
            if (m_game.Look(row) == RowLook::Offer)
                offered[count++] = row;
        }
        // Must come before the choices below: with no offers there is no largest element to read
        // and no valid range to pick from. score() reports the 0 as a fault.
        if (count == 0)
            return 0;
        const auto byOffer = [this](int a, int b) { return m_game.Value(a) < m_game.Value(b); };
        // Among equal offers max_element returns the first, so the lowest row number wins.
        const int best = *std::max_element(offered.begin(), offered.begin() + count, byOffer);
        if (m_game.AllDiceEqual() && m_game.Look(Row::Quorbel) == RowLook::Offer && chance(0.9))
            return Row::Quorbel;
        // One draw shares out the three ways: 0.3 for a random row, 0.3 for the best offer and the
        // remaining 0.4 for the left row.
        const double way = std::uniform_real_distribution<double>(0, 1)(m_random);
        if (way < 0.3)
            return offered[pick(0, count - 1)];
        if (way < 0.6)
            return best;
        const int face = commonFace();
        // A face is also the number of its left row, so a commonest face of 4 asks for row 4. If
        // that row is not on offer, the best one is taken.
        return m_game.Look(face) == RowLook::Offer ? face : best;
    }

    // Scores one row, compares the sheet with what it showed before, and in a quarter of the cases
    // takes the move back and compares again.
    QString score()
    {
        // Now and then a click that must change nothing: a used row, or an undo with none due.
        if (chance(0.1)) {
            if (QString fault = checkIgnoredClick(); !fault.isEmpty())
                return fault;
        }
        const int row = chooseRow();
        if (row == 0)
            return QStringLiteral("no row offered at roll %1").arg(m_game.RollNumber());
        // m_game shows the live sheet, so everything needed for comparison is copied out before
        // the row is scored.
        const int32_t offer = m_game.Value(row);
        const int cues = m_cues;
        const int32_t bonus = m_game.BonusQuorbel();
        const int32_t total = m_game.GameTotal();
        const int32_t leftBonus = m_game.LeftBonus();
        if (!Apply(m_play, Score(m_play, row)))
            return QStringLiteral("row %1 was offered but could not be scored").arg(row);
        if (m_cues != cues)
            return QStringLiteral("scoring row %1 played the five-of-a-kind cue").arg(row);
        if (m_game.Value(row) != offer)
            return QStringLiteral("row %1 offered %2 but scored %3")
                .arg(row)
                .arg(offer)
                .arg(m_game.Value(row));
        // The score, and the left bonus it may earn, are all a scoring adds.
        const int32_t added = offer + m_game.LeftBonus() - leftBonus;
        // The left bonus enters as a difference: scoring 18 adds 18 to the total, or 18 +
        // LeftBonusPoints if this row brings the left sum to the threshold.
        if (m_game.BonusQuorbel() != bonus || m_game.GameTotal() != total + added)
            return QStringLiteral("scoring %1 in row %2 made total %3 of %4, bonus row %5 of %6")
                .arg(offer)
                .arg(row)
                .arg(total)
                .arg(m_game.GameTotal())
                .arg(bonus)
                .arg(m_game.BonusQuorbel());
        // Recorded before checkSheet(), which compares the used rows with this record.
        m_scores[row] = offer;
        m_lastScored = row;
        if (QString fault = checkSheet(); !fault.isEmpty())
            return QStringLiteral("score row %1: %2").arg(row).arg(fault);
        if (m_game.RollNumber() != 0)
            return QStringLiteral("scoring row %1 left roll number %2").arg(row).arg(m_game.RollNumber());
        // Once the turn is over, an open row must neither offer nor show anything until the next
        // roll.
        for (int open = 1; open <= Row::Categories; ++open) {
            if (!m_game.IsUsed(open) && (m_game.Look(open) != RowLook::Idle || m_game.Value(open) != 0))
                return QStringLiteral("row %1 still offers %2 after the turn")
                    .arg(open)
                    .arg(m_game.Value(open));
        }

        // The window ends the game at once after the thirteenth row, so that one is never undone.
        if (!m_game.IsOver() && chance(0.25)) {
            const int quorbels = m_game.GameQuorbels();
            const int undoCues = m_cues;
            if (!Apply(m_play, Undo(m_play), m_cues))
                return QStringLiteral("undo of row %1 refused").arg(row);
            // The record must forget the row before checkEvaluation() below, or checkSheet() would
            // expect it to be used still.
            m_scores[m_lastScored].reset();
            if (m_game.Look(row) != RowLook::Offer || m_game.Value(row) != offer)
                return QStringLiteral("undo of row %1 did not offer %2 again").arg(row).arg(offer);
            if (m_game.BonusQuorbel() != bonus || m_game.GameTotal() != total)
                return QStringLiteral("undo of row %1 left total %2 and bonus row %3, not %4 and %5")
                    .arg(row)
                    .arg(m_game.GameTotal())
                    .arg(m_game.BonusQuorbel())
                    .arg(total)
                    .arg(bonus);
            // The undo brings the offers back, so it is checked as a roll is: it may add one
            // sighting at most, with its cue.
            return checkEvaluation(quorbels, undoCues, QStringLiteral("undo of row %1").arg(row));
        }
        return {};
    }

    // Mid-turn, with no undo due: a click on any used row, or on Undo.
    QString checkIgnoredClick()
    {
        // A true copy of the sheet, since m_game would change along with the game.
        const Sheet before = m_game;
        const bool undoDue = m_play.CanUndo();
        bool accepted = false;
        if (chance(0.5)) {
            // Tries each used row until one is wrongly accepted. Early in a game there may be
            // none, and then nothing is clicked.
            for (int row = 1; row <= Row::Categories && !accepted; ++row) {
                if (m_game.IsUsed(row))
                    accepted = Apply(m_play, Score(m_play, row));
            }
        } else {
            accepted = Apply(m_play, Undo(m_play), m_cues);
        }
        if (accepted)
            return QStringLiteral("a click on a used row or a spent undo was taken");
        // Runs to Row::BonusQuorbel so that the bonus row's value is compared too.
        for (int row = 1; row <= Row::BonusQuorbel; ++row) {
            if (m_game.Value(row) != before.Value(row))
                return QStringLiteral("an ignored click changed row %1").arg(row);
        }
        if (m_play.CanUndo() != undoDue || m_game.GameTotal() != before.GameTotal()
            || m_game.RollNumber() != before.RollNumber() || m_game.Progress() != before.Progress())
            return QStringLiteral("an ignored click changed the turn");
        return {};
    }

    // After an evaluation: one sighting at most, each with its cue, then the sheet.
    QString checkEvaluation(int quorbelsBefore, int cuesBefore, const QString &what)
    {
        const int sightings = m_game.GameQuorbels() - quorbelsBefore;
        if (sightings < 0 || sightings > 1)
            return QStringLiteral("%1 recorded %2 sightings").arg(what).arg(sightings);
        if (m_cues - cuesBefore != sightings)
            return QStringLiteral("%1 played %2 cues for %3 sightings")
                .arg(what)
                .arg(m_cues - cuesBefore)
                .arg(sightings);
        if (m_game.GameOneRollQuorbels() > m_game.GameQuorbels())
            return QStringLiteral("%1: more one-roll sightings than sightings").arg(what);
        if (QString fault = checkSheet(); !fault.isEmpty())
            return QStringLiteral("%1: %2").arg(what, fault);
        return {};
    }

    // Works the sums out again from the single rows and compares them, and each row, with the
    // sheet and with m_scores.
    QString checkSheet() const
    {
        const Sheet &g = m_game;
        const int32_t bonus = g.BonusQuorbel();
        if (g.GameTotal() != bonus + g.LeftSum() + g.LeftBonus() + g.RightSum())
            return QStringLiteral("game total %1 is not bonus %2 + left %3 + left bonus %4 + right %5")
                .arg(g.GameTotal())
                .arg(bonus)
                .arg(g.LeftSum())
                .arg(g.LeftBonus())
                .arg(g.RightSum());
        // The first test ties the full bonus to reaching the threshold, both ways. The second
        // catches any other amount, which the first would let through while the sum is still below
        // the threshold.
        if ((g.LeftSum() >= LeftBonusThreshold) != (g.LeftBonus() == LeftBonusPoints)
            || (g.LeftBonus() != 0 && g.LeftBonus() != LeftBonusPoints))
            return QStringLiteral("left bonus %1 with left sum %2").arg(g.LeftBonus()).arg(g.LeftSum());
        if (bonus < 0 || bonus % BonusQuorbelPoints != 0)
            return QStringLiteral("bonus-row value %1").arg(bonus);
        if (bonus != 0 && g.BonusRowLook() != BonusLook::Active)
            return QStringLiteral("bonus-row value %1 while the row is not active").arg(bonus);

        int used = 0;
        int32_t left = 0;
        int32_t right = 0;
        for (int row = 1; row <= Row::Categories; ++row) {
            // Both sides must agree on which rows are used; past this check, a used row is sure to
            // have a value in m_scores to read.
            if (g.IsUsed(row) != m_scores[row].has_value())
                return QStringLiteral("row %1 is %2").arg(row).arg(g.IsUsed(row) ? "used" : "open");
            if (!g.IsUsed(row))
                continue;
            ++used;
            if (g.Look(row) != RowLook::Used || g.Value(row) != *m_scores[row])
                return QStringLiteral("row %1 scored %2 now shows %3")
                    .arg(row)
                    .arg(*m_scores[row])
                    .arg(g.Value(row));
            (row <= Row::Six ? left : right) += g.Value(row);
        }
        if (g.Progress() != used)
            return QStringLiteral("progress %1 with %2 rows used").arg(g.Progress()).arg(used);
        if (g.LeftSum() != left || g.RightSum() != right)
            return QStringLiteral("sums %1 and %2, rows add to %3 and %4")
                .arg(g.LeftSum())
                .arg(g.RightSum())
                .arg(left)
                .arg(right);
        return {};
    }

    // Members are set up in the order they are declared: m_dice refers to m_random and m_game to
    // m_play, so each must follow the one it needs.
    std::mt19937 m_random;
    SeededDice m_dice;
    Game m_play;
    const Sheet &m_game = m_play.ScoreSheet();
    int m_cues = 0;
    int m_step = 0;
    // Indexed by row number, with place 0 unused. An empty entry is an open row, which keeps it
    // apart from a row scored with 0.
    std::array<std::optional<int32_t>, Row::Categories + 1> m_scores{};
    int m_lastScored = 0;
};

} // namespace

class TestEngineProperties : public QObject
{
    Q_OBJECT

private slots:
    void randomGames();
};

void TestEngineProperties::randomGames()
{
    // QUORBEL_GAME_SEED replays the one game a failure names.
    bool replay = false;
    // If the variable is unset or not a whole number, replay becomes false and the full series
    // runs.
    const auto only = static_cast<std::mt19937::result_type>(
        qEnvironmentVariableIntValue("QUORBEL_GAME_SEED", &replay));
    const auto first = replay ? only : FirstSeed;
    const int games = replay ? 1 : Games;
    for (int i = 0; i < games; ++i) {
        const auto seed = first + static_cast<std::mt19937::result_type>(i);
        const QString fault = RandomGame(seed).play();
        // QFAIL leaves the function, so the first failing game ends the run.
        if (!fault.isEmpty())
            QFAIL(qPrintable(QStringLiteral("game seed %1 (QUORBEL_GAME_SEED=%1 replays it), %2")
                                 .arg(seed)
                                 .arg(fault)));
    }
}

// The game needs no application object or event loop here, so the test runs without one.
QTEST_APPLESS_MAIN(TestEngineProperties)
#include "tst_engine_properties.moc"
