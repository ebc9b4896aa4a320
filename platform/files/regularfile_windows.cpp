// Opening a file for reading only when it is a file on a disk, on Windows.
#include "regularfile.h"

#include <QCoreApplication>
#include <QFile>

#include <fcntl.h>
#include <io.h>
#include <windows.h>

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
    // A folder cannot be opened without backup semantics, and a pipe with no server fails at
    // once; what opens is asked what it is, so nothing can be swapped in between.
    const HANDLE handle = CreateFileW(reinterpret_cast<const wchar_t *>(path.utf16()), GENERIC_READ,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                      OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        return refuse(whyNot, qt_error_string(int(GetLastError())));
    if (GetFileType(handle) != FILE_TYPE_DISK) {
        CloseHandle(handle);
        return refuse(whyNot, QCoreApplication::translate("RegularFile", "it is not a regular file"));
    }
    const int fd = _open_osfhandle(reinterpret_cast<intptr_t>(handle), _O_RDONLY | _O_BINARY);
    if (fd < 0) {
        CloseHandle(handle);
        return refuse(whyNot, qt_error_string());
    }
    // Qt refuses the handle only when the file is open already, and then leaves it alone.
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        _close(fd);
        return refuse(whyNot, file.errorString());
    }
    return true;
}
