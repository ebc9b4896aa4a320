// Opening a file for reading only when it is a regular file, on Windows.
#include "regularfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <fcntl.h>
#include <io.h>
#include <windows.h>

namespace {

// Empty when the file is open, else why not.
QString openIfRegular(QFile &file, const QString &path)
{
    // A folder cannot be opened this way; a device name (NUL, COM1, a pipe) can, and is told
    // apart by the kind of the opened handle.
    const std::wstring name = QDir::toNativeSeparators(path).toStdWString();
    const HANDLE handle = ::CreateFileW(name.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                        nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        return qt_error_string(static_cast<int>(::GetLastError()));
    if (::GetFileType(handle) != FILE_TYPE_DISK) {
        ::CloseHandle(handle);
        return QCoreApplication::translate("RegularFile", "it is not a regular file");
    }
    const int fd = ::_open_osfhandle(reinterpret_cast<intptr_t>(handle), _O_RDONLY | _O_BINARY);
    if (fd < 0) {
        ::CloseHandle(handle);
        return qt_error_string(errno);
    }
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::_close(fd);
        return file.errorString();
    }
    return QString();
}

} // namespace

bool OpenRegularFile(QFile &file, const QString &path, QString *whyNot)
{
    const QString reason = openIfRegular(file, path);
    if (whyNot && !reason.isEmpty())
        *whyNot = reason;
    return reason.isEmpty();
}
