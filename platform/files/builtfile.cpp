// The check a file the build made passes before the game lets a library near it.
#include "builtfile.h"

#include "regularfile.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>

namespace {

// The digest in hex, with room for a line end.
constexpr qint64 LargestDigestFile = 128;

QByteArray RecordedDigest(const QString &file)
{
    QFile digest;
    if (!OpenRegularFile(digest, DigestFileFor(file)) || digest.size() > LargestDigestFile)
        return {};
    const QByteArray recorded = QByteArray::fromHex(digest.read(LargestDigestFile).trimmed());
    return recorded.size() == QCryptographicHash::hashLength(QCryptographicHash::Sha256) ? recorded : QByteArray();
}

} // namespace

QString DigestFileFor(const QString &file)
{
    return file + QStringLiteral(".sha256");
}

BuiltFileState CheckBuiltFile(const QString &file, qint64 largest)
{
    if (!QFileInfo::exists(file))
        return BuiltFileState::Missing;
    const QByteArray recorded = RecordedDigest(file);
    QFile opened;
    if (recorded.isEmpty() || !OpenRegularFile(opened, file) || opened.size() > largest)
        return BuiltFileState::Damaged;
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!hash.addData(&opened) || hash.result() != recorded)
        return BuiltFileState::Damaged;
    return BuiltFileState::Intact;
}

BuiltFileBytes ReadBuiltFile(const QString &file, qint64 largest)
{
    if (!QFileInfo::exists(file))
        return {};
    const QByteArray recorded = RecordedDigest(file);
    QFile opened;
    if (recorded.isEmpty() || !OpenRegularFile(opened, file) || opened.size() > largest)
        return {BuiltFileState::Damaged, {}};
    // One byte more than allowed shows a file that grew since its size was read.
    QByteArray bytes = opened.read(largest + 1);
    if (bytes.size() > largest
        || QCryptographicHash::hash(bytes, QCryptographicHash::Sha256) != recorded)
        return {BuiltFileState::Damaged, {}};
    return {BuiltFileState::Intact, std::move(bytes)};
}
