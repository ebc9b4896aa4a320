// The games as the session's reading hands them over, waited for with a deadline.
#pragma once

#include "gamerecord.h"
#include "gamesession.h"

#include <QTest>

#include <optional>

// Asks the session for the games and waits for them; a reading that never ends fails the test
// through the failure it returns.
inline HistoryRead HistoryOf(GameSession &session)
{
    std::optional<HistoryRead> arrived;
    const QMetaObject::Connection connection = QObject::connect(
        &session, &GameSession::gameHistoryRead, [&arrived](const HistoryRead &read) { arrived = read; });
    session.requestGameHistory();
    const bool came = QTest::qWaitFor([&arrived] { return arrived.has_value(); }, 10000);
    QObject::disconnect(connection);
    if (came)
        return *arrived;
    HistoryRead none;
    none.failure = StoreFailure{StoreReason::Busy, QStringLiteral("the games never arrived")};
    return none;
}
