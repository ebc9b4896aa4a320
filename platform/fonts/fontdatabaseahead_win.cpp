// Adds the game's own faces, then reads the system's fonts on a thread of its own, on Windows.
#include "fontdatabaseahead.h"

#include <QCoreApplication>
#include <QDir>
#include <QFontDatabase>
#include <QStringList>

FontDatabaseAhead::FontDatabaseAhead()
{
    // Windows has no Liberation Sans, which the windows are drawn with: its faces stand in the
    // folder "fonts" beside the program. They are added before anything can measure text, so
    // the first frame is drawn with them; a face that is missing leaves Qt's own choice.
    const QDir folder(QCoreApplication::applicationDirPath() + QStringLiteral("/fonts"));
    for (const QString &face : folder.entryList({QStringLiteral("*.ttf")}, QDir::Files))
        QFontDatabase::addApplicationFont(folder.filePath(face));
    m_reader = std::jthread([] { QFontDatabase::families(); });
}
