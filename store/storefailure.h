// Why a store or history operation failed, apart from how the player is told: the windows word each reason once.
#pragma once

#include <QString>

#include <stdexcept>

// What went wrong, as the player can act on it; the detail says how in the store's own terms.
enum class StoreReason {
    // Another program held the store longer than the game would wait: the same call may well
    // succeed a moment later.
    Busy,
    // The file or its folder takes no writes (permissions, an immutable file, a read-only disk).
    ReadOnly,
    // The file is not a store the game can read: damaged pages, or another program's database.
    Damaged,
    // The disk has no room for the write.
    Full,
    // No store file can be opened or made there (no home folder, not a regular file).
    Missing,
    // Written by a newer version of the game, which this one leaves as it is.
    NewerVersion,
    // The store turned the change down (a constraint or trigger of a table of another shape).
    Refused,
    // Anything else: an input or output error, or a call out of order.
    Failed,
};

// A reason and its technical detail (SQLite's message, a file's error), in English and never
// shown to the player but beneath the player's words.
struct StoreFailure
{
    StoreReason reason = StoreReason::Failed;
    QString detail;
};

// The store's error. what() is the detail, for logs; the player's words come from the reason.
class ERegistryException : public std::runtime_error
{
public:
    ERegistryException(StoreReason reason, const QString &detail)
        : std::runtime_error(detail.toStdString())
        , m_failure{reason, detail}
    {
    }

    StoreReason reason() const { return m_failure.reason; }
    const QString &detail() const { return m_failure.detail; }
    const StoreFailure &failure() const { return m_failure; }

private:
    StoreFailure m_failure;
};
