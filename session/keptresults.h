// Results a busy store could not take yet, kept in a small file beside the store until they are saved.
#pragma once

#include "config.h"
#include "gamerecord.h"
#include "storefailure.h"

#include <QString>

#include <optional>
#include <variant>
#include <vector>

// One save that waits for the store: a finished game (its statistics follow from its record)
// or the high-score row it earned. The id goes into the store with the save, so the save is
// counted once however often it is tried.
struct KeptResult
{
    QString id;
    std::variant<GameRecord, HighScoreRow> save;
};

// The journal: `<store file>.kept`, rewritten whole and atomically at every change, under a
// lock file that game processes sharing the store take in turn. Kept results survive a game
// that is closed or killed while the store is busy, and the next start saves them.
class KeptResults
{
public:
    // An empty store file name keeps nothing on disk.
    explicit KeptResults(const QString &storeFile);

    // Every result kept, oldest first. A journal that cannot be read whole is set aside
    // (`<file>.damaged-<time>`, never deleted) and reads as empty; takeSetAside() then says so.
    std::vector<KeptResult> read();
    // Nothing when the result is on disk; otherwise why not, and it is kept in memory alone.
    std::optional<StoreFailure> add(const KeptResult &result);
    // Once saved. A journal that cannot be rewritten keeps it; its id then saves nothing twice.
    void remove(const QString &id);

    // Why a damaged journal was set aside since last asked, once.
    std::optional<StoreFailure> takeSetAside();

    static QString newId();

private:
    // Whether anything stands in the journal's place, a dangling link included.
    bool present() const;
    // The journal's results, or nothing (and the file set aside) when it is damaged.
    std::vector<KeptResult> load();
    std::optional<StoreFailure> write(const std::vector<KeptResult> &results);

    QString m_file;
    std::optional<StoreFailure> m_setAside;
};
