// The player's words for why the store failed: each reason worded once, with the store's own account beneath.
#pragma once

#include "storefailure.h"

#include <QMessageBox>
#include <QString>

class QWidget;

// One sentence for the reason, as the player can act on it.
QString StoreReasonText(StoreReason reason);

// An error owned by the window: what was not done, the reason's sentence beneath it, and the
// store's own account in the details the player may open.
void ShowStoreFailure(QWidget *owner, const QString &what, const StoreFailure &failure,
                      QMessageBox::Icon icon = QMessageBox::Critical);
