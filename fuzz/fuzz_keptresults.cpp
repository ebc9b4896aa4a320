// Fuzz target: the journal of results kept for a busy store, as the next start reads it.
#include "keptresults.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static QTemporaryDir folder;
    const QString store = folder.filePath(QStringLiteral("registry.db"));
    const QString journalFile = store + QStringLiteral(".kept");
    {
        QFile journal(journalFile);
        if (!journal.open(QIODevice::WriteOnly))
            std::abort();
        journal.write(reinterpret_cast<const char *>(data), qint64(size));
    }
    KeptResults kept(store);
    const std::vector<KeptResult> read = kept.read();
    // A journal is read whole or set aside whole, leaving its place empty.
    if (kept.takeSetAside() && (!read.empty() || QFileInfo::exists(journalFile)))
        std::abort();

    // What was read is written back as the session keeps it, and reads again in full.
    QFile::remove(journalFile);
    for (const KeptResult &result : read) {
        if (kept.add(result))
            std::abort();
    }
    const std::vector<KeptResult> again = kept.read();
    if (kept.takeSetAside() || again.size() != read.size())
        std::abort();
    for (std::size_t i = 0; i < read.size(); ++i) {
        if (again[i].id != read[i].id || again[i].save.index() != read[i].save.index())
            std::abort();
    }

    for (const QString &name : QDir(folder.path()).entryList(QDir::Files | QDir::System | QDir::Hidden))
        QFile::remove(folder.filePath(name));
    return 0;
}
