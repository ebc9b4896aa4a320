// Copies of the game's own files with their digests, spoilt as a disk, a download or a hand might spoil them.
#pragma once

#include <QFile>
#include <QMetaType>
#include <QTest>

#include <initializer_list>

#ifndef Q_OS_WIN
#include <sys/stat.h>
#endif

enum class CopyDamage { None, Missing, BytesChanged, Truncated, Pipe, NoDigest, OthersDigest };
Q_DECLARE_METATYPE(CopyDamage)

inline const char *DamageName(CopyDamage damage)
{
    switch (damage) {
    case CopyDamage::None:
        return "intact";
    case CopyDamage::Missing:
        return "missing";
    case CopyDamage::BytesChanged:
        return "bytes changed";
    case CopyDamage::Truncated:
        return "truncated";
    case CopyDamage::Pipe:
        return "a pipe";
    case CopyDamage::NoDigest:
        return "no digest beside it";
    case CopyDamage::OthersDigest:
        return "another file's digest";
    }
    return "";
}

// A test's table: a column "damage" with a row for each of `damages`. Windows keeps no pipes
// among the files of a folder, so there a copy cannot be one and that row is left out.
inline void AddDamageRows(std::initializer_list<CopyDamage> damages)
{
    QTest::addColumn<CopyDamage>("damage");
    for (const CopyDamage damage : damages) {
#ifdef Q_OS_WIN
        if (damage == CopyDamage::Pipe)
            continue;
#endif
        QTest::newRow(DamageName(damage)) << damage;
    }
}

// Puts a copy of `original` and the digest beside it at `path`, spoilt as `damage` says:
// eight bytes inverted in the middle, cut to 4 KiB, a pipe in its place, its digest gone, or the
// digest of `other` beside it.
inline bool MakeDamagedCopy(const QString &original, const QString &path, CopyDamage damage,
                            const QString &other = QString())
{
    const QString digest = QStringLiteral(".sha256");
    if (damage == CopyDamage::Missing)
        return QFile::copy(original + digest, path + digest);
    if (damage == CopyDamage::Pipe) {
#ifdef Q_OS_WIN
        return false;
#else
        return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0 && QFile::copy(original + digest, path + digest);
#endif
    }
    if (!QFile::copy(original, path) || !QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner))
        return false;
    switch (damage) {
    case CopyDamage::NoDigest:
        return true;
    case CopyDamage::OthersDigest:
        return QFile::copy(other + digest, path + digest);
    case CopyDamage::Truncated:
        if (!QFile::resize(path, 4096))
            return false;
        break;
    case CopyDamage::BytesChanged: {
        QFile file(path);
        if (!file.open(QIODevice::ReadWrite) || !file.seek(file.size() / 2))
            return false;
        QByteArray bytes = file.read(8);
        for (char &byte : bytes)
            byte = static_cast<char>(~byte);
        if (!file.seek(file.size() / 2) || file.write(bytes) != 8)
            return false;
        break;
    }
    default:
        break;
    }
    return QFile::copy(original + digest, path + digest);
}
