// What best play scores, worked out at build time from the advisor's table and shipped beside it.
#include "bestplay.h"

#include <QCoreApplication>
#include <QList>

#include <algorithm>

#include <cmath>

namespace {

// Turns a BestPlay into a small text file and back again. BestPlayText writes the Magic line, then
// one keyword line per figure, with the spread of final totals as sparse "ended" lines.
// ReadBestPlay takes the lines after Magic in any order, stops at the first bad one, and at the
// end checks that the set is whole and agrees with itself. The writer and the reader share the
// keywords and the order of words in a line, so a change to one needs the same change in the
// other.
const QByteArray Magic = "quorbel-best-play 1";
// A game's total can reach no further: every row at its best and a bonus every later turn.
constexpr int64_t MaxTotal = 2000;

QByteArray number(double value)
{
    // Twelve significant digits leave at least eight decimals on a figure up to MaxTotal.
    return QByteArray::number(value, 'g', 12);
}

QByteArray estimateLine(const QByteArray &name, const Estimate &estimate)
{
    return name + ' ' + number(estimate.mean) + ' ' + number(estimate.error) + '\n';
}

bool readDouble(const QByteArray &word, double &value)
{
    bool ok = false;
    value = word.toDouble(&ok);
    return ok && std::isfinite(value);
}

bool readEstimate(const QList<QByteArray> &words, qsizetype first, Estimate &estimate)
{
    // The count of words is tested first, so both indexes are in range: a total line needs three
    // words, a row line, read from index 2, needs four.
    return words.size() == first + 2 && readDouble(words[first], estimate.mean)
           && readDouble(words[first + 1], estimate.error) && estimate.mean >= 0 && estimate.mean <= MaxTotal
           && estimate.error >= 0 && estimate.error <= MaxTotal;
}

} // namespace

QByteArray BestPlayText(const BestPlay &figures)
{
    QByteArray text = Magic + '\n';
    text += "games " + QByteArray::number(figures.games) + '\n';
    text += estimateLine("total", figures.total);
    for (int row = 1; row <= Row::Categories; ++row)
        text += estimateLine("row " + QByteArray::number(row), figures.rows[std::size_t(row - 1)]);
    text += estimateLine("left_bonus", figures.leftBonus);
    text += estimateLine("bonus_row", figures.bonusRow);
    for (std::size_t total = 0; total < figures.totals.size(); ++total) {
        // Totals no game ended on are left out; the reader leaves any gap at zero.
        if (figures.totals[total] > 0)
            text += "ended " + QByteArray::number(qulonglong(total)) + ' ' + QByteArray::number(figures.totals[total])
                    + '\n';
    }
    return text;
}

std::optional<BestPlay> ReadBestPlay(const QByteArray &text, QString *whyNot)
{
    const auto fail = [whyNot](const char *why) -> std::optional<BestPlay> {
        if (whyNot)
            *whyNot = QCoreApplication::translate("BestPlay", why);
        return std::nullopt;
    };
    const QList<QByteArray> lines = text.split('\n');
    if (lines.isEmpty() || lines.first() != Magic)
        return fail(QT_TRANSLATE_NOOP("BestPlay", "not a file of best play's figures"));
    BestPlay figures;
    std::array<bool, Row::Categories> rowSeen{};
    bool totalSeen = false;
    bool leftSeen = false;
    bool bonusSeen = false;
    int64_t endedGames = 0;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        // The newline that ends the text makes split give one empty piece at the end. An empty
        // line anywhere else matches no keyword and is refused.
        if (lines[i].isEmpty() && i == lines.size() - 1)
            break;
        const QList<QByteArray> words = lines[i].split(' ');
        const QByteArray &key = words.first();
        bool ok = true;
        if (key == "games" && words.size() == 2) {
            figures.games = words[1].toLongLong(&ok);
            ok = ok && figures.games > 0;
        } else if (key == "total") {
            // A second total line is refused before it can overwrite the first. Setting the flag
            // after a failed read does no harm, since the function then returns.
            ok = !totalSeen && readEstimate(words, 1, figures.total);
            totalSeen = true;
        } else if (key == "row" && words.size() >= 2) {
            const int row = words[1].toInt(&ok);
            // The range test must come before rowSeen and rows are indexed, as the number comes
            // straight from the text.
            ok = ok && row >= 1 && row <= Row::Categories && !rowSeen[std::size_t(row - 1)]
                 && readEstimate(words, 2, figures.rows[std::size_t(row - 1)]);
            if (ok)
                rowSeen[std::size_t(row - 1)] = true;
        } else if (key == "left_bonus") {
            ok = !leftSeen && readEstimate(words, 1, figures.leftBonus);
            leftSeen = true;
        } else if (key == "bonus_row") {
            ok = !bonusSeen && readEstimate(words, 1, figures.bonusRow);
            bonusSeen = true;
        } else if (key == "ended" && words.size() == 3) {
            bool countOk = false;
            const int64_t total = words[1].toLongLong(&ok);
            const int64_t count = words[2].toLongLong(&countOk);
            // MaxTotal bounds the resize below to 2001 entries, and with each total taken once and
            // each count at most 2^40, endedGames cannot overflow. As a count must be above zero,
            // a zero entry means the total has not been seen yet.
            ok = ok && countOk && total >= 0 && total <= MaxTotal && count > 0 && count <= (int64_t(1) << 40)
                 && (figures.totals.size() <= std::size_t(total) || figures.totals[std::size_t(total)] == 0);
            if (ok) {
                // The vector grows only as far as needed: "ended 275 12" on an empty one makes 276
                // entries, all zero but the last.
                if (figures.totals.size() <= std::size_t(total))
                    figures.totals.resize(std::size_t(total) + 1);
                figures.totals[std::size_t(total)] = count;
                endedGames += count;
            }
        } else {
            ok = false;
        }
        if (!ok)
            return fail(QT_TRANSLATE_NOOP("BestPlay", "a line of best play's figures is damaged"));
    }
    const bool allRows = std::all_of(rowSeen.begin(), rowSeen.end(), [](bool seen) { return seen; });
    // The ended counts must add up to the games line, so a lost or altered "ended" line is caught
    // even when every line left reads well.
    if (!totalSeen || !leftSeen || !bonusSeen || !allRows || figures.games <= 0 || endedGames != figures.games)
        return fail(QT_TRANSLATE_NOOP("BestPlay", "best play's figures are incomplete"));
    return figures;
}

QString BestPlayFileIn(const QString &appDir)
{
    return appDir + QStringLiteral("Quorbel.bestplay");
}
