// The advice file: a header saying what it holds, then the values and then the left bonus
// chances as doubles in the machine's byte order (a file from a machine of the other order
// fails the version check). A hash of both in the header shows damage anywhere in them.
#include "advicetable.h"

#include <QFile>
#include <QSaveFile>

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
// The values start 8-byte aligned in the mapping.
static_assert(sizeof(FileHeader) % alignof(double) == 0);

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

// Reads the values through the file rather than the mapping, so that checking them does not
// make every page of the table resident.
uint64_t hashOfValues(QFile &file)
{
    ValuesHash hash;
    std::vector<char> chunk(std::size_t(1) << 16);
    if (!file.seek(qint64(sizeof(FileHeader))))
        return 0;
    for (qint64 read; (read = file.read(chunk.data(), qint64(chunk.size()))) > 0;)
        hash.add(chunk.data(), read - read % qint64(sizeof(double)));
    return hash.value();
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

AdviceTable::AdviceTable(AdviceRules rules, std::vector<double> values, std::vector<double> bonusChances)
    : m_rules(rules)
    , m_solved(std::move(values))
{
    // One block, as the file maps it.
    m_solved.insert(m_solved.end(), bonusChances.begin(), bonusChances.end());
    m_values = m_solved.data();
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
    if (hashOfValues(*file) != header.valuesHash) {
        fail(whyNot, QStringLiteral("%1 is damaged: its values do not match their check").arg(fileName));
        return nullptr;
    }
    const auto *values = reinterpret_cast<const double *>(data + sizeof header);
    return std::unique_ptr<AdviceTable>(new AdviceTable(rules, std::move(file), values));
}

bool AdviceTable::save(const QString &fileName, QString *whyNot) const
{
    FileHeader header;
    header.rules = uint32_t(m_rules);
    ValuesHash hash;
    hash.add(reinterpret_cast<const char *>(m_values), ValuesSize);
    header.valuesHash = hash.value();
    QSaveFile file(fileName);
    const bool written = file.open(QIODevice::WriteOnly)
                         && file.write(reinterpret_cast<const char *>(&header), sizeof header) == qint64(sizeof header)
                         && file.write(reinterpret_cast<const char *>(m_values), ValuesSize) == ValuesSize
                         && file.commit();
    return written || fail(whyNot, QStringLiteral("%1 cannot be written: %2").arg(fileName, file.errorString()));
}

double AdviceTable::valueBetweenTurns(const AdvisorSheet &sheet) const
{
    return m_values[SheetLayout::indexOf(sheet)];
}

double AdviceTable::bonusChanceBetweenTurns(const AdvisorSheet &sheet) const
{
    return bonusChances()[SheetLayout::indexOf(sheet)];
}
