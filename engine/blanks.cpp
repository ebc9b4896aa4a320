// Trimming typed text the way names and file names are trimmed throughout the game.
#include "blanks.h"

namespace {
bool isBlank(QChar c)
{
    return c.unicode() <= 32;
}
} // namespace

QString TrimBlanks(const QString &text)
{
    qsizetype first = 0;
    qsizetype end = text.size();
    while (first < end && isBlank(text.at(first)))
        ++first;
    while (end > first && isBlank(text.at(end - 1)))
        --end;
    return text.sliced(first, end - first);
}
