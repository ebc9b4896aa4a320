// Fuzz target: a help file, or the digest beside it, from the input, opened as the game opens it.
#include "chmfile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdlib>

namespace {

// The help file the build made, whose digest file the fuzzed help file is checked against.
QString BuiltHelpFile()
{
    return qEnvironmentVariable("QUORBEL_FUZZ_HELP_FILE");
}

bool WriteFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

} // namespace

// The first byte says which file the rest of the input is: even for the help file, odd
// for its digest file.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static QTemporaryDir dir;
    static const QString built = BuiltHelpFile();
    if (size == 0 || built.isEmpty())
        return 0;
    const QByteArray rest(reinterpret_cast<const char *>(data) + 1, static_cast<qsizetype>(size - 1));
    const QString help = dir.filePath(QStringLiteral("Quorbel.chm"));
    QFile::remove(help);
    QFile::remove(DigestFileFor(help));
    const bool fuzzDigest = data[0] & 1;
    if (fuzzDigest ? !QFile::copy(built, help) || !WriteFile(DigestFileFor(help), rest)
                   : !WriteFile(help, rest) || !QFile::copy(DigestFileFor(built), DigestFileFor(help)))
        std::abort();

    const ChmFile file(help);
    if (file.state() == BuiltFileState::Intact && !file.isOpen())
        std::abort();
    // Everything the help window would read.
    for (const QString &path : file.files())
        (void)file.read(path);
    return 0;
}
