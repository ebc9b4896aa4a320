// Opening a file for reading only when it is a regular file.
#include "regularfile.h"

#include <QCoreApplication>
#include <QFile>

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool refuse(QString *whyNot, const QString &reason)
{
    if (whyNot)
        *whyNot = reason;
    return false;
}

} // namespace

bool OpenRegularFile(QFile &file, const QString &path, QString *whyNot)
{
    // O_NONBLOCK makes open() return at once on a pipe with no writer.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return refuse(whyNot, qt_error_string(errno));
    struct stat info;
    if (::fstat(fd, &info) != 0) {
        const int error = errno;
        ::close(fd);
        return refuse(whyNot, qt_error_string(error));
    }
    if (!S_ISREG(info.st_mode)) {
        ::close(fd);
        return refuse(whyNot, QCoreApplication::translate("RegularFile", "it is not a regular file"));
    }
    // Qt refuses the handle only when the file is open already, and then leaves it alone.
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return refuse(whyNot, file.errorString());
    }
    return true;
}
