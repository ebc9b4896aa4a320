// Read access to the pages stored in a compiled HTML help file.
#pragma once

#include "builtfile.h"
#include "helpfilename.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

struct chmFile;

// Holds the help file open for as long as the object lives. chmlib crashes on a damaged file,
// so only a file that passes CheckBuiltFile() is opened.
class ChmFile
{
public:
    explicit ChmFile(const QString &fileName);
    ~ChmFile();
    ChmFile(const ChmFile &) = delete;
    ChmFile &operator=(const ChmFile &) = delete;

    bool isOpen() const { return m_handle != nullptr; }
    BuiltFileState state() const { return m_state; }

    // Paths are the file's own, with or without the leading "/": "Introduction.htm".
    bool contains(const QString &path) const;
    std::optional<QByteArray> read(const QString &path) const;

    // Every stored page and picture, as "/Introduction.htm"; no internal objects.
    QStringList files() const;

private:
    BuiltFileState m_state;
    chmFile *m_handle = nullptr;
};
