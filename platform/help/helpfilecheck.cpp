// The check a help file passes before chmlib is let near it.
#include "helpfilecheck.h"

#include "regularfile.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>

namespace {

// Far above our own help file; a larger file is not the one the build made.
constexpr qint64 LargestHelpFile = 64 * 1024 * 1024;
// The digest in hex, with room for a line end.
constexpr qint64 LargestDigestFile = 128;

QByteArray RecordedDigest(const QString &chmFile)
{
    QFile file;
    if (!OpenRegularFile(file, HelpDigestFileFor(chmFile)) || file.size() > LargestDigestFile)
        return {};
    return QByteArray::fromHex(file.read(LargestDigestFile).trimmed());
}

QByteArray ActualDigest(const QString &chmFile)
{
    QFile file;
    if (!OpenRegularFile(file, chmFile) || file.size() > LargestHelpFile)
        return {};
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!hash.addData(&file))
        return {};
    return hash.result();
}

} // namespace

QString HelpDigestFileFor(const QString &chmFile)
{
    return chmFile + QStringLiteral(".sha256");
}

HelpFileState CheckHelpFile(const QString &chmFile)
{
    if (!QFileInfo::exists(chmFile))
        return HelpFileState::Missing;
    const QByteArray recorded = RecordedDigest(chmFile);
    const QByteArray actual = ActualDigest(chmFile);
    if (recorded.size() != QCryptographicHash::hashLength(QCryptographicHash::Sha256) || actual != recorded)
        return HelpFileState::Damaged;
    return HelpFileState::Intact;
}
