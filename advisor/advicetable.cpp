// The advice file: a header saying what it holds, then the values and then the left bonus
// chances as doubles in the machine's byte order (a file from a machine of the other order
// fails the version check). A hash of both in the header shows damage anywhere in them.
#include "advicetable.h"

#include "regularfile.h"

#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

constexpr std::array<char, 8> Magic{'Q', 'R', 'B', 'L', 'A', 'D', 'V', 'C'};
constexpr uint32_t Version = 2;

struct FileHeader
{
    std::array<char, 8> magic = Magic;
    uint32_t version = Version;
    uint32_t rules = 0;
    uint32_t usedMasks = SheetLayout::UsedMasks;
    uint32_t leftSums = SheetLayout::LeftSums;
    uint32_t bonusRowStates = 2;
    uint32_t valueBytes = sizeof(double);
    uint64_t valuesHash = 0;
};
// No padding: the header is written and read as it lies in memory.
static_assert(sizeof(FileHeader) == 40);

constexpr qint64 ValuesSize = qint64(2 * SheetLayout::Values * sizeof(double));
constexpr qint64 FileSize = qint64(sizeof(FileHeader)) + ValuesSize;

// FNV-1a over 64-bit words.
class ValuesHash
{
public:
    // `size` is a whole number of values.
    void add(const char *data, qint64 size)
    {
        for (qint64 at = 0; at < size; at += qint64(sizeof(uint64_t))) {
            uint64_t word = 0;
            std::memcpy(&word, data + at, sizeof word);
            m_hash = (m_hash ^ word) * 0x100000001b3u;
        }
    }
    uint64_t value() const { return m_hash; }

private:
    uint64_t m_hash = 0xcbf29ce484222325u;
};

uint64_t hashOf(const std::vector<double> &values)
{
    ValuesHash hash;
    hash.add(reinterpret_cast<const char *>(values.data()), qint64(values.size() * sizeof(double)));
    return hash.value();
}

// A regular file gives what it holds in as many reads as it likes.
bool readWhole(QFile &file, char *data, qint64 size)
{
    for (qint64 read; size > 0; data += read, size -= read) {
        read = file.read(data, size);
        if (read <= 0)
            return false;
    }
    return true;
}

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
        return fail(whyNot, QCoreApplication::translate("AdviceTable", "it is not an advice file"));
    if (found.version != expected.version)
        return fail(whyNot, QCoreApplication::translate("AdviceTable", "it is made for another version of the game"));
    if (found.rules != expected.rules)
        return fail(whyNot, QCoreApplication::translate("AdviceTable", "it is solved for other rules"));
    if (found.usedMasks != expected.usedMasks || found.leftSums != expected.leftSums
        || found.bonusRowStates != expected.bonusRowStates || found.valueBytes != expected.valueBytes)
        return fail(whyNot, QCoreApplication::translate("AdviceTable", "its table has another shape"));
    return true;
}

} // namespace

AdviceTable::AdviceTable(AdviceRules rules, std::vector<double> values, std::vector<double> bonusChances)
    : m_rules(rules)
    , m_values(std::move(values))
{
    // One block, as the file holds it.
    m_values.insert(m_values.end(), bonusChances.begin(), bonusChances.end());
}

AdviceTable::AdviceTable(AdviceRules rules, std::vector<double> valuesThenChances)
    : m_rules(rules)
    , m_values(std::move(valuesThenChances))
{
}

// The file is read once, into memory, and checked there: a table that mapped the file
// would crash when the file is cut short under it (a copy over it does that), and would
// quietly take up whatever is written into it later.
std::unique_ptr<AdviceTable> AdviceTable::load(const QString &fileName, AdviceRules rules, QString *whyNot)
{
    QFile file;
    QString reason;
    if (!OpenRegularFile(file, fileName, &reason)) {
        fail(whyNot, QCoreApplication::translate("AdviceTable", "%1 cannot be read: %2").arg(fileName, reason));
        return nullptr;
    }
    if (file.size() != FileSize) {
        fail(whyNot, QCoreApplication::translate("AdviceTable", "%1 is damaged: it has %2 bytes instead of %3")
                         .arg(fileName).arg(file.size()).arg(FileSize));
        return nullptr;
    }
    FileHeader header;
    std::vector<double> values(2 * SheetLayout::Values);
    // The file may shrink between the size check and the reading.
    if (!readWhole(file, reinterpret_cast<char *>(&header), sizeof header)
        || !readWhole(file, reinterpret_cast<char *>(values.data()), ValuesSize)) {
        fail(whyNot, QCoreApplication::translate("AdviceTable", "%1 is damaged: it ends before its values do").arg(fileName));
        return nullptr;
    }
    if (!headerFits(header, rules, &reason)) {
        fail(whyNot, QCoreApplication::translate("AdviceTable", "%1 cannot be used: %2").arg(fileName, reason));
        return nullptr;
    }
    if (hashOf(values) != header.valuesHash) {
        fail(whyNot, QCoreApplication::translate("AdviceTable", "%1 is damaged: its values do not match their check").arg(fileName));
        return nullptr;
    }
    if (!std::all_of(values.begin(), values.end(), [](double value) { return std::isfinite(value); })) {
        fail(whyNot, QCoreApplication::translate("AdviceTable", "%1 is damaged: it holds values that are not numbers").arg(fileName));
        return nullptr;
    }
    // Kept as read: split and joined again, the table would briefly take half as much again.
    return std::unique_ptr<AdviceTable>(new AdviceTable(rules, std::move(values)));
}

bool AdviceTable::save(const QString &fileName, QString *whyNot) const
{
    FileHeader header;
    header.rules = uint32_t(m_rules);
    header.valuesHash = hashOf(m_values);
    QSaveFile file(fileName);
    const bool written = file.open(QIODevice::WriteOnly)
                         && file.write(reinterpret_cast<const char *>(&header), sizeof header) == qint64(sizeof header)
                         && file.write(reinterpret_cast<const char *>(m_values.data()), ValuesSize) == ValuesSize
                         && file.commit();
    return written || fail(whyNot, QCoreApplication::translate("AdviceTable", "%1 cannot be written: %2").arg(fileName, file.errorString()));
}

double AdviceTable::valueBetweenTurns(const AdvisorSheet &sheet) const
{
    return m_values[SheetLayout::indexOf(sheet)];
}

double AdviceTable::bonusChanceBetweenTurns(const AdvisorSheet &sheet) const
{
    return bonusChances()[SheetLayout::indexOf(sheet)];
}
