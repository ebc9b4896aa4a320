// The key tree kept in the store file's own tables: keys by path, and their typed values.
#pragma once

#include <QString>
#include <QStringList>

#include <optional>

struct sqlite3;

struct KeyRow
{
    qint64 id = 0;
    QString path;
};

struct ValueRow
{
    int type = 0;
    bool isInteger = false;
    qint64 number = 0;
    QString text;
};

// Leading, trailing and doubled backslashes are forgiven; a path with no name in it names no key.
QStringList splitKeyPath(const QString &path);

std::optional<KeyRow> findKey(sqlite3 *db, const QString &foldedPath);
// Makes the levels of the path that are missing, each under the one before it.
KeyRow createKeyPath(sqlite3 *db, const QStringList &names);
// The open key, or nothing, after a plain open or one that creates.
std::optional<KeyRow> openKeyRow(sqlite3 *db, const QStringList &names, bool create);
std::optional<ValueRow> readValueRow(sqlite3 *db, qint64 key, const QString &name);
void writeValueRow(sqlite3 *db, qint64 key, const QString &name, qint64 type, qint64 number);
void writeValueRow(sqlite3 *db, qint64 key, const QString &name, qint64 type, const QString &text);
