// Where a damaged file is moved aside.
#include "asidename.h"

#include <QDateTime>
#include <QFileInfo>

#include <algorithm>

// Builds a name from the file, the label and the UTC time, then tries numbered variants until one
// is free together with its side files. Nothing is created or moved here.
QString FreeAsideName(const QString &file, const QString &label, const QStringList &sideSuffixes)
{
    const QString base = file + QLatin1Char('.') + label + QLatin1Char('-')
                         + QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    const auto taken = [&sideSuffixes](const QString &name) {
        return QFileInfo::exists(name)
               || std::any_of(sideSuffixes.begin(), sideSuffixes.end(),
                              [&name](const QString &suffix) { return QFileInfo::exists(name + suffix); });
    };
    QString name = base;
    // Each number is added to the base, giving "-2" and then "-3", not "-2-3".
    for (int n = 2; taken(name); ++n)
        name = base + QLatin1Char('-') + QString::number(n);
    return name;
}
