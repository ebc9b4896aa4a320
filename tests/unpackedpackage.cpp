// Finds the package a build made and unpacks it with dpkg-deb.
#include "unpackedpackage.h"

#include <QDir>
#include <QProcess>

// The constructor does all the work: it looks for exactly one matching file, then has dpkg-deb
// extract it into the temporary root and waits for the tool to end. Failures are kept as text
// rather than thrown, so error() has to be read before path() is relied on.
UnpackedPackage::UnpackedPackage(const QString &packageFolder, const QString &version)
{
    const QStringList found = QDir(packageFolder).entryList({QStringLiteral("quorbel_%1_*.deb").arg(version)},
                                                            QDir::Files);
    if (found.size() != 1) {
        m_error = QStringLiteral("expected one package for version %1 in %2, found: %3")
                      .arg(version, packageFolder, found.join(u' '));
        return;
    }
    m_packageFile = packageFolder + u'/' + found.first();

    QProcess unpack;
    unpack.setProcessChannelMode(QProcess::MergedChannels);
    unpack.start(QStringLiteral("dpkg-deb"), {QStringLiteral("-x"), m_packageFile, m_root.path()});
    // The wait is in milliseconds, so the tool gets one minute. Merged channels put its own
    // complaints into the message.
    if (!unpack.waitForFinished(60000) || unpack.exitStatus() != QProcess::NormalExit || unpack.exitCode() != 0)
        m_error = QStringLiteral("dpkg-deb -x failed: ") + unpack.errorString() + u' '
                  + QString::fromLocal8Bit(unpack.readAll());
}

QString UnpackedPackage::path(const QString &relative) const
{
    return m_root.filePath(relative);
}
