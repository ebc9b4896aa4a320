// The advice file: a header saying what it holds, then the values as doubles in the
// machine's byte order (a file from a machine of the other order fails the version check).
#include "advicetable.h"

#include <QFile>
#include <QSaveFile>

#include <cmath>
#include <cstring>

namespace {

constexpr std::array<char, 8> Magic{'Q', 'R', 'B', 'L', 'A', 'D', 'V', 'C'};
constexpr uint32_t Version = 1;

struct FileHeader
{
    std::array<char, 8> magic = Magic;
    uint32_t version = Version;
    uint32_t rules = 0;
    uint32_t usedMasks = SheetLayout::UsedMasks;
    uint32_t leftSums = SheetLayout::LeftSums;
    uint32_t bonusRowStates = 2;
    uint32_t valueBytes = sizeof(double);
};
// The values start 8-byte aligned in the mapping.
static_assert(sizeof(FileHeader) % alignof(double) == 0);

constexpr qint64 FileSize = qint64(sizeof(FileHeader) + SheetLayout::Values * sizeof(double));

bool fail(QString *whyNot, const QString &reason)
{
    if (whyNot)
        *whyNot = reason;
    return false;
}

bool headerFits(const FileHeader &found, AdviceRules rules, QString *whyNot)
{
    FileHeader expected;
    expected.rules = uint32_t(rules);
    if (found.magic != expected.magic)
        return fail(whyNot, QStringLiteral("it is not an advice file"));
    if (found.version != expected.version)
        return fail(whyNot, QStringLiteral("it is made for another version of the game"));
    if (found.rules != expected.rules)
        return fail(whyNot, QStringLiteral("it is solved for other rules"));
    if (found.usedMasks != expected.usedMasks || found.leftSums != expected.leftSums
        || found.bonusRowStates != expected.bonusRowStates || found.valueBytes != expected.valueBytes)
        return fail(whyNot, QStringLiteral("its table has another shape"));
    return true;
}

} // namespace

AdviceTable::AdviceTable(AdviceRules rules, std::vector<double> values)
    : m_rules(rules)
    , m_solved(std::move(values))
    , m_values(m_solved.data())
{
}

AdviceTable::AdviceTable(AdviceRules rules, std::unique_ptr<QFile> file, const double *values)
    : m_rules(rules)
    , m_file(std::move(file))
    , m_values(values)
{
}

AdviceTable::~AdviceTable() = default;

std::unique_ptr<AdviceTable> AdviceTable::load(const QString &fileName, AdviceRules rules, QString *whyNot)
{
    auto file = std::make_unique<QFile>(fileName);
    if (!file->open(QIODevice::ReadOnly)) {
        fail(whyNot, QStringLiteral("%1 cannot be read: %2").arg(fileName, file->errorString()));
        return nullptr;
    }
    if (file->size() != FileSize) {
        fail(whyNot, QStringLiteral("%1 is damaged: it has %2 bytes instead of %3")
                         .arg(fileName).arg(file->size()).arg(FileSize));
        return nullptr;
    }
    const uchar *data = file->map(0, FileSize);
    if (!data) {
        fail(whyNot, QStringLiteral("%1 cannot be mapped: %2").arg(fileName, file->errorString()));
        return nullptr;
    }
    FileHeader header;
    std::memcpy(&header, data, sizeof header);
    QString reason;
    if (!headerFits(header, rules, &reason)) {
        fail(whyNot, QStringLiteral("%1 cannot be used: %2").arg(fileName, reason));
        return nullptr;
    }
    const auto *values = reinterpret_cast<const double *>(data + sizeof header);
    std::unique_ptr<AdviceTable> table(new AdviceTable(rules, std::move(file), values));
    // A file cut short or zeroed by a failed copy can still have the right size; the first
    // turn's value shows it without reading the whole table.
    const double start = table->valueBetweenTurns(AdvisorSheet{});
    if (!std::isfinite(start) || start <= 0) {
        fail(whyNot, QStringLiteral("%1 is damaged: its values are not numbers of points").arg(fileName));
        return nullptr;
    }
    return table;
}

bool AdviceTable::save(const QString &fileName, QString *whyNot) const
{
    FileHeader header;
    header.rules = uint32_t(m_rules);
    QSaveFile file(fileName);
    const bool written = file.open(QIODevice::WriteOnly)
                         && file.write(reinterpret_cast<const char *>(&header), sizeof header) == qint64(sizeof header)
                         && file.write(reinterpret_cast<const char *>(m_values), FileSize - qint64(sizeof header))
                                == FileSize - qint64(sizeof header)
                         && file.commit();
    return written || fail(whyNot, QStringLiteral("%1 cannot be written: %2").arg(fileName, file.errorString()));
}

double AdviceTable::valueBetweenTurns(const AdvisorSheet &sheet) const
{
    return m_values[SheetLayout::indexOf(sheet)];
}
