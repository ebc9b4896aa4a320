// Read access to the pages stored in a compiled HTML help file.
#pragma once

#include "helpfilecheck.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

struct chmFile;

// Holds the help file open for as long as the object lives. Only a file that passes
// CheckHelpFile() is opened.
class ChmFile
{
public:
    explicit ChmFile(const QString &fileName);
    ~ChmFile();
    ChmFile(const ChmFile &) = delete;
    ChmFile &operator=(const ChmFile &) = delete;

    bool isOpen() const { return m_handle != nullptr; }
    HelpFileState state() const { return m_state; }

    // Paths are the file's own, with or without the leading "/": "Introduction.htm".
    bool contains(const QString &path) const;
    std::optional<QByteArray> read(const QString &path) const;

    // Every stored page and picture, as "/Introduction.htm"; no internal objects.
    QStringList files() const;

private:
    HelpFileState m_state;
    chmFile *m_handle = nullptr;
};
