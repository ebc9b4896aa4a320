// The Debian package this build made, unpacked into a temporary root as dpkg would lay it out.
#pragma once

#include <QString>
#include <QTemporaryDir>

class UnpackedPackage
{
public:
    // Unpacks quorbel_<version>_<arch>.deb from the folder; error() says what went wrong.
    UnpackedPackage(const QString &packageFolder, const QString &version);

    QString error() const { return m_error; }
    QString packageFile() const { return m_packageFile; }
    // A path inside the unpacked root, given from the root down ("usr/games/quorbel").
    QString path(const QString &relative) const;

private:
    QTemporaryDir m_root;
    QString m_packageFile;
    QString m_error;
};
