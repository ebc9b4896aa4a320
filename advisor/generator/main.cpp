// The build's maker of the advice file: solves every sheet and writes the table.
#include "advicetable.h"
#include "sheetsolver.h"

#include <QCoreApplication>
#include <QStringList>
#include <QTextStream>

#include <algorithm>
#include <thread>

// Exits with 2 for a wrong command line and 1 when the table could not be saved.
int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QStringList arguments = app.arguments().mid(1);
    // Every copy of the flag is taken out, so it may stand before or after the path, which alone
    // is counted below.
    const bool withoutBonusRow = arguments.removeAll(QStringLiteral("--without-bonus-row")) > 0;
    QTextStream err(stderr);
    if (arguments.size() != 1) {
        err << "usage: quorbel_advice_gen [--without-bonus-row] <advice file>\n";
        return 2;
    }
    const AdviceRules rules = withoutBonusRow ? AdviceRules::WithoutBonusRow : AdviceRules::WithBonusRow;
    // hardware_concurrency() may return 0 when the count is unknown; one thread is the least.
    const int threads = int(std::max(1u, std::thread::hardware_concurrency()));
    SolvedSheets solved = SolveSheets(rules, threads);
    // Each vector holds 2 × 8192 × 64 = 1,048,576 doubles, hence the moves.
    const AdviceTable table(rules, std::move(solved.values), std::move(solved.bonusChances));
    QString whyNot;
    if (!table.save(arguments.first(), &whyNot)) {
        err << whyNot << '\n';
        return 1;
    }
    return 0;
}
