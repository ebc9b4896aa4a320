// Read access to the pages stored in a compiled HTML help file, through chmlib.
#include "chmfile.h"

#include <QFile>

#include <chm_lib.h>

namespace {

// No page of ours comes near this; a larger length means a damaged file.
constexpr LONGUINT64 LargestObject = 64 * 1024 * 1024;

// chmlib looks objects up by absolute path, so "Introduction.htm" becomes "/Introduction.htm",
// while a path that already starts with a slash goes through unchanged.
QByteArray ObjectPath(const QString &path)
{
    const QByteArray utf8 = path.toUtf8();
    return utf8.startsWith('/') ? utf8 : '/' + utf8;
}

// Callback for chm_enumerate(): `context` is the list that files() passes in, and the return value
// asks for the next object.
int CollectFile(chmFile *, chmUnitInfo *info, void *context)
{
    static_cast<QStringList *>(context)->append(QString::fromUtf8(info->path));
    return CHM_ENUMERATOR_CONTINUE;
}

} // namespace

ChmFile::ChmFile(const QString &fileName)
    : m_state(CheckBuiltFile(fileName, LargestHelpFile))
{
    // The handle stays null when the check or chm_open() fails, so every method tests it before
    // calling chmlib.
    if (m_state == BuiltFileState::Intact)
        m_handle = chm_open(QFile::encodeName(fileName).constData());
}

ChmFile::~ChmFile()
{
    if (m_handle)
        chm_close(m_handle);
}

bool ChmFile::contains(const QString &path) const
{
    chmUnitInfo info;
    return m_handle && chm_resolve_object(m_handle, ObjectPath(path).constData(), &info) == CHM_RESOLVE_SUCCESS;
}

std::optional<QByteArray> ChmFile::read(const QString &path) const
{
    chmUnitInfo info;
    if (!m_handle || chm_resolve_object(m_handle, ObjectPath(path).constData(), &info) != CHM_RESOLVE_SUCCESS)
        return std::nullopt;
    // Tested before the buffer is allocated, since the length comes from the file itself.
    if (info.length > LargestObject)
        return std::nullopt;
    QByteArray data(static_cast<qsizetype>(info.length), Qt::Uninitialized);
    const auto length = static_cast<LONGINT64>(info.length);
    // An empty object skips the retrieval and gives an empty array, not nullopt. A short read
    // counts as a failure, because the rest of the buffer would be uninitialized.
    if (length > 0
        && chm_retrieve_object(m_handle, &info, reinterpret_cast<unsigned char *>(data.data()), 0, length) != length) {
        return std::nullopt;
    }
    return data;
}

QStringList ChmFile::files() const
{
    QStringList paths;
    if (m_handle)
        chm_enumerate(m_handle, CHM_ENUMERATE_NORMAL | CHM_ENUMERATE_FILES, CollectFile, &paths);
    return paths;
}
