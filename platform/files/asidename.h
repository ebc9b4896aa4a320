// Where a damaged file is moved aside, so the player's data is kept and a fresh file can start.
#pragma once

#include <QString>
#include <QStringList>

// A name beside `file` that nothing uses yet: the file's name, then ".<label>-" and the time in
// UTC, then "-2", "-3" ... while that name, or that name with one of `sideSuffixes` (files that
// go with it), is taken.
QString FreeAsideName(const QString &file, const QString &label, const QStringList &sideSuffixes = {});
