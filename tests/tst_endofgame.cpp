// Tests of the end of a game: the statistics it adds to, where its total enters the
// high-score table, the name the new row takes and the row's insertion.
#include "blanks.h"
#include "endofgame.h"
#include "scriptedgame.h"

#include <QTest>

#include <limits>

namespace {

// The two ends of the qint32 range. They serve as game totals and as stored counts, so the cases
// below can check what happens where a plain addition would overflow.
constexpr qint32 Max = std::numeric_limits<qint32>::max();
constexpr qint32 Min = std::numeric_limits<qint32>::min();

// Five rows, best first and 25 points apart, so a total can equal a row (275) or fall strictly
// between two (260). Every call builds a new list, so a test may append to it or insert into it
// without touching another test's table.
HighScoreList defaultTable()
{
    return {{QStringLiteral("Pirrik"), 300},
            {QStringLiteral("Wenrith"), 275},
            {QStringLiteral("Corvane"), 250},
            {QStringLiteral("Ombrin"), 225},
            {QStringLiteral("Sorelline"), 200}};
}

using Statistics = QList<qint32>;

// GamesPlayed, TotalScore, TotalQuorbel, HighestLeftTotal, HighestRightTotal,
// HighestBonusQuorbel, OneRollQuorbels.
Statistics statistics(const TConfigRec &config)
{
    return {config.GamesPlayed,       config.TotalScore,        config.TotalQuorbel,
            config.HighestLeftTotal,  config.HighestRightTotal, config.HighestBonusQuorbel,
            config.OneRollQuorbels};
}

// The reverse of statistics(): values must hold seven entries in the order given there, as they
// are read by index. The remaining fields of the config keep their defaults.
TConfigRec withStatistics(const Statistics &values)
{
    TConfigRec config;
    config.GamesPlayed = values[0];
    config.TotalScore = values[1];
    config.TotalQuorbel = values[2];
    config.HighestLeftTotal = values[3];
    config.HighestRightTotal = values[4];
    config.HighestBonusQuorbel = values[5];
    config.OneRollQuorbels = values[6];
    return config;
}

// Flattens a table to text such as "Ann=301, Pirrik=300", so one comparison covers names, scores
// and order, and a failure prints the rows. An empty table gives an empty string.
QString describe(const HighScoreList &rows)
{
    QStringList parts;
    for (const HighScoreRow &row : rows)
        parts << QStringLiteral("%1=%2").arg(row.name).arg(row.score);
    return parts.join(QStringLiteral(", "));
}

} // namespace

// Qt Test runs a slot once for every row of the _data slot that bears its name, so the columns
// fetched there must match those added here by name and type.
class TestEndOfGame : public QObject
{
    Q_OBJECT

private slots:
    void scriptedGames();
    void recordGame_data();
    void recordGame();
    void recordGameKeepsTheTable();
    void highScorePosition_data();
    void highScorePosition();
    void trimBlanks_data();
    void trimBlanks();
    void cleanPlayerName_data();
    void cleanPlayerName();
    void insertHighScore_data();
    void insertHighScore();
};

// The games the other tests feed in end as their comments say.
void TestEndOfGame::scriptedGames()
{
    // The figures add up as left sum + left bonus + right sum + bonus: 45 + 0 + 135 + 100 = 280.
    // The expected statistics in recordGame_data() rest on these values, so a change to a scripted
    // game must be carried over there.
    const Sheet bonus = bonusGame();
    QVERIFY(bonus.IsOver());
    QCOMPARE(QList<int>({bonus.LeftSum(), bonus.LeftBonus(), bonus.RightSum(), bonus.BonusQuorbel(),
                         bonus.GameTotal(), bonus.GameQuorbels(), bonus.GameOneRollQuorbels()}),
             QList<int>({45, 0, 135, 100, 280, 2, 2}));
    const Sheet plain = plainGame();
    QVERIFY(plain.IsOver());
    QCOMPARE(QList<int>({plain.LeftSum(), plain.LeftBonus(), plain.RightSum(), plain.BonusQuorbel(),
                         plain.GameTotal(), plain.GameQuorbels(), plain.GameOneRollQuorbels()}),
             QList<int>({45, 0, 85, 0, 130, 0, 0}));
    const Sheet left = leftBonusGame();
    QVERIFY(left.IsOver());
    QCOMPARE(QList<int>({left.LeftSum(), left.LeftBonus(), left.RightSum(), left.BonusQuorbel(),
                         left.GameTotal(), left.GameQuorbels(), left.GameOneRollQuorbels()}),
             QList<int>({81, 35, 85, 0, 201, 3, 2}));
}

void TestEndOfGame::recordGame_data()
{
    QTest::addColumn<QString>("game");
    QTest::addColumn<Statistics>("before");
    QTest::addColumn<Statistics>("after");

    QTest::newRow("first game") << "bonus" << Statistics{0, 0, 0, 0, 0, 0, 0}
                                << Statistics{1, 280, 2, 45, 135, 100, 2};
    // The record for the left side is kept with the bonus included: 81 + 35 = 116, not 81.
    QTest::newRow("left total with its bonus") << "left bonus" << Statistics{0, 0, 0, 0, 0, 0, 0}
                                               << Statistics{1, 201, 3, 116, 85, 0, 2};
    // Counts and scores are added up (900 + 280 = 1180, 5 + 2 = 7, 1 + 2 = 3), while the three
    // highest values are replaced because this game beats them.
    QTest::newRow("sums grow") << "bonus" << Statistics{4, 900, 5, 10, 20, 0, 1}
                               << Statistics{5, 1180, 7, 45, 135, 100, 3};
    // A record gives way to a higher value alone: 45 leaves 120 standing, 135 leaves 200 and 100
    // leaves 300. The sums still grow, 500 + 280 = 780.
    QTest::newRow("better records stay") << "bonus" << Statistics{2, 500, 1, 120, 200, 300, 1}
                                         << Statistics{3, 780, 3, 120, 200, 300, 3};
    QTest::newRow("equal records stay") << "plain" << Statistics{1, 130, 0, 45, 85, 0, 0}
                                        << Statistics{2, 260, 0, 45, 85, 0, 0};
    // Sums stop at the largest value instead of wrapping round to negative: Max - 100 + 280 would
    // overflow, so the result is Max. The games count reaches Max exactly, by adding 1.
    QTest::newRow("near the largest value") << "bonus"
                                            << Statistics{Max - 1, Max - 100, Max - 1, 0, 0, 0, Max}
                                            << Statistics{Max, Max, Max, 45, 135, 100, Max};
    QTest::newRow("at the largest value") << "bonus" << Statistics{Max, Max, Max, Max, Max, Max, Max}
                                          << Statistics{Max, Max, Max, Max, Max, Max, Max};
    // Negative values are not reset to 0 before the addition: -5 + 2 gives -3 and -2 + 2 gives 0.
    // Records of -1 are beaten by any of this game's values.
    QTest::newRow("negative counts from a damaged store") << "bonus"
                                                          << Statistics{Min, Min, -5, -1, -1, -1, -2}
                                                          << Statistics{Min + 1, Min + 280, -3, 45, 135, 100, 0};
}

void TestEndOfGame::recordGame()
{
    QFETCH(QString, game);
    QFETCH(Statistics, before);
    QFETCH(Statistics, after);

    // Every name other than "bonus" and "plain" selects leftBonusGame(), so a further scripted
    // game needs its own branch here.
    const Sheet played = game == QLatin1String("bonus") ? bonusGame()
                        : game == QLatin1String("plain") ? plainGame()
                                                         : leftBonusGame();
    TConfigRec config = withStatistics(before);
    RecordGame(config, played);
    QCOMPARE(statistics(config), after);
}

void TestEndOfGame::recordGameKeepsTheTable()
{
    TConfigRec config;
    // A total of 280 would take place 2 in this table, between 300 and 275. That the table stays
    // as it was shows that recording a game and entering a high score are separate steps.
    config.HighScores = defaultTable();
    config.RollSound = true;
    config.RollSoundFile = QStringLiteral("roll.wav");
    RecordGame(config, bonusGame());
    QCOMPARE(describe(config.HighScores), describe(defaultTable()));
    QVERIFY(config.RollSound);
    QCOMPARE(config.RollSoundFile, QStringLiteral("roll.wav"));
}

void TestEndOfGame::highScorePosition_data()
{
    QTest::addColumn<HighScoreList>("table");
    QTest::addColumn<qint32>("total");
    QTest::addColumn<int>("position");

    // Positions count from 1, and 0 means the total enters nowhere. The place is that of the first
    // row whose score the total reaches, equality included, so 200 takes row 5 from its holder.
    QTest::newRow("200 reaches the lowest row") << defaultTable() << 200 << 5;
    QTest::newRow("301 tops the table") << defaultTable() << 301 << 1;
    QTest::newRow("equal to the best goes above it") << defaultTable() << 300 << 1;
    QTest::newRow("equal to the second goes above it") << defaultTable() << 275 << 2;
    QTest::newRow("between two rows") << defaultTable() << 260 << 3;
    QTest::newRow("199 enters nowhere") << defaultTable() << 199 << 0;
    QTest::newRow("largest total") << defaultTable() << Max << 1;
    QTest::newRow("smallest total") << defaultTable() << Min << 0;
    // The search runs from the top and stops at the first score reached. 200 reaches the 100 in
    // row 1, so the higher 300 below it plays no part.
    QTest::newRow("rows out of order: the first reached") << HighScoreList{{"a", 100}, {"b", 300}, {"c", 50}}
                                                          << 200 << 1;
    const HighScoreList three = defaultTable().first(3);
    // Free places below a short table do not count: 200 reaches none of 300, 275 and 250, so the
    // answer is 0 although the table has fewer than five rows.
    QTest::newRow("short table, below its rows") << three << 200 << 0;
    QTest::newRow("short table, in its rows") << three << 260 << 3;
    QTest::newRow("empty table") << HighScoreList{} << 500 << 0;
    HighScoreList seven = defaultTable();
    // 150 would reach the sixth row's 100, but the search ends after five rows and gives 0.
    seven << HighScoreRow{"f", 100} << HighScoreRow{"g", 50};
    QTest::newRow("rows past the fifth are not looked at") << seven << 150 << 0;
}

void TestEndOfGame::highScorePosition()
{
    QFETCH(HighScoreList, table);
    QFETCH(qint32, total);
    QFETCH(int, position);
    QCOMPARE(HighScorePosition(table, total), position);
}

void TestEndOfGame::trimBlanks_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("trimmed");

    QTest::newRow("empty") << "" << "";
    QTest::newRow("spaces") << "   " << "";
    QTest::newRow("both ends") << "  /tmp/a b.wav \t" << "/tmp/a b.wav";
    // Control characters are trimmed like spaces, but \x7f lies above the space character and
    // stays. The \x02 after it still goes, as it stands at the end.
    QTest::newRow("control characters") << "\x01\x1f\r\nx\x7f\x02" << "x\x7f";
    QTest::newRow("no-break space is not a blank") << QStringLiteral("\u00a0x ") << QStringLiteral("\u00a0x");
    QTest::newRow("inside stays") << "a \t b" << "a \t b";
}

void TestEndOfGame::trimBlanks()
{
    QFETCH(QString, text);
    QFETCH(QString, trimmed);
    QCOMPARE(TrimBlanks(text), trimmed);
}

void TestEndOfGame::cleanPlayerName_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("name");

    // Both strings look like one character but take two UTF-16 units: a surrogate pair here, a
    // letter with a combining accent below. They separate counting visible characters from
    // counting QString units.
    const QString smile = QStringLiteral("\U0001F600");
    const QString eAcute = QStringLiteral("e\u0301");

    QTest::newRow("empty") << "" << "(unknown)";
    QTest::newRow("all spaces") << "     " << "(unknown)";
    QTest::newRow("control characters only") << "\t\r\n\x01 \x1f" << "(unknown)";
    // Blanks decide whether a name counts as empty but are not removed from one that has other
    // characters, unlike in TrimBlanks().
    QTest::newRow("blanks kept") << "  Ann Lee  " << "  Ann Lee  ";
    QTest::newRow("control characters kept") << "\tBob\n" << "\tBob\n";
    QTest::newRow("20 characters") << "abcdefghijklmnopqrst" << "abcdefghijklmnopqrst";
    QTest::newRow("25 characters keep 20") << "abcdefghijklmnopqrstuvwxy" << "abcdefghijklmnopqrst";
    // Leading blanks use up the limit of 20: three spaces leave room for the 17 letters a to q.
    QTest::newRow("blanks count") << "   abcdefghijklmnopqrstuvwxy" << "   abcdefghijklmnopq";
    // 19 letters and the emoji make 20 characters but 21 units, so a cut after 20 units would
    // leave half a surrogate pair.
    QTest::newRow("emoji as the 20th character stays whole")
        << QString(QString(19, u'a') + smile + QStringLiteral("xyz")) << QString(QString(19, u'a') + smile);
    QTest::newRow("emoji as the 21st character goes whole")
        << QString(QString(20, u'a') + smile) << QString(20, u'a');
    QTest::newRow("20 emoji stay") << smile.repeated(20) << smile.repeated(20);
    QTest::newRow("22 emoji keep 20") << smile.repeated(22) << smile.repeated(20);
    // 21 accented letters are 42 units. 20 letters, or 40 units, remain.
    QTest::newRow("accented letters count once") << eAcute.repeated(21) << eAcute.repeated(20);
    QTest::newRow("an accent at the cut stays with its letter")
        << QString(QString(19, u'a') + eAcute + QStringLiteral("b")) << QString(QString(19, u'a') + eAcute);
}

void TestEndOfGame::cleanPlayerName()
{
    QFETCH(QString, typed);
    QFETCH(QString, name);
    QCOMPARE(CleanPlayerName(typed), name);
}

void TestEndOfGame::insertHighScore_data()
{
    QTest::addColumn<HighScoreList>("table");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("name");
    QTest::addColumn<qint32>("score");
    QTest::addColumn<QString>("result");

    // Inserting into a full table pushes its last row out: Ann takes place 5 and Sorelline is
    // gone.
    QTest::newRow("at the bottom") << defaultTable() << 5 << "Ann" << 200
                                   << "Pirrik=300, Wenrith=275, Corvane=250, Ombrin=225, Ann=200";
    QTest::newRow("at the top") << defaultTable() << 1 << "Ann" << 301
                                << "Ann=301, Pirrik=300, Wenrith=275, Corvane=250, Ombrin=225";
    QTest::newRow("above an equal score") << defaultTable() << 3 << "Ann" << 250
                                          << "Pirrik=300, Wenrith=275, Ann=250, Corvane=250, Ombrin=225";
    // Equal rows are not merged, so the same name and score may stand twice.
    QTest::newRow("same name and score twice") << defaultTable() << 2 << "Wenrith" << 275
                                               << "Pirrik=300, Wenrith=275, Wenrith=275, Corvane=250, Ombrin=225";
    // Position 4 is one past the last of three rows, so the new row is appended and nothing drops
    // out. The position is given here directly; HighScorePosition() would answer 0 for 10 points.
    QTest::newRow("short table grows") << defaultTable().first(3) << 4 << "Ann" << 10
                                       << "Pirrik=300, Wenrith=275, Corvane=250, Ann=10";
    QTest::newRow("empty table") << HighScoreList{} << 1 << "Ann" << 10 << "Ann=10";
}

void TestEndOfGame::insertHighScore()
{
    QFETCH(HighScoreList, table);
    QFETCH(int, position);
    QFETCH(QString, name);
    QFETCH(qint32, score);
    QFETCH(QString, result);

    // The table is changed in place, and the position counts from 1 as in HighScorePosition().
    InsertHighScore(table, position, name, score);
    QCOMPARE(describe(table), result);
    QVERIFY(table.size() <= HighScoreRows);
}

// Runs the tests without a GUI application, so no display is needed. The moc output is included
// below because the class with Q_OBJECT is defined in this .cpp file.
QTEST_GUILESS_MAIN(TestEndOfGame)
#include "tst_endofgame.moc"
