// The advisor's figures of a game played as the windows and the export write them.
#include "figuretext.h"

#include <cmath>
#include <cstdlib>

QString FigureText(double points)
{
    const long long thousandths = std::llround(points * 1000);
    long long hundredths = thousandths / 10;
    const long long rest = std::llabs(thousandths % 10);
    const long long away = thousandths < 0 ? -1 : 1;
    if (rest > 5 || (rest == 5 && hundredths % 2 != 0))
        hundredths += away;
    const long long whole = std::llabs(hundredths);
    return QStringLiteral("%1%2.%3")
        .arg(hundredths < 0 ? QStringLiteral("-") : QString())
        .arg(whole / 100)
        .arg(whole % 100, 2, 10, QLatin1Char('0'));
}
