// The player's words for why the store failed: each reason worded once, with the store's own account beneath.
#include "storewords.h"

#include <QApplication>
#include <QMessageBox>

// Maps a failure's reason to one translated sentence, which ShowStoreFailure places between the
// caller's account of what was not done and the store's own detail.
QString StoreReasonText(StoreReason reason)
{
    // With no default label, a compiler that checks enum switches can point out a reason added
    // without its sentence.
    switch (reason) {
    case StoreReason::Busy:
        return QApplication::translate("StoreWords", "Another program is using the scores file. Please try again in a moment.");
    case StoreReason::ReadOnly:
        return QApplication::translate("StoreWords", "The scores file cannot be written.");
    case StoreReason::Damaged:
        return QApplication::translate("StoreWords", "The scores file is damaged.");
    case StoreReason::Full:
        return QApplication::translate("StoreWords", "The disk that holds the scores file is full.");
    case StoreReason::Missing:
        return QApplication::translate("StoreWords", "The scores file cannot be opened.");
    case StoreReason::NewerVersion:
        return QApplication::translate("StoreWords", "A newer version of the game keeps the history of games played, "
                                                     "so this version leaves it as it is.");
    case StoreReason::Refused:
        return QApplication::translate("StoreWords", "The scores file refused the change.");
    case StoreReason::Failed:
        break;
    }
    // Reached by Failed and by a value outside the listed reasons, so the result is never empty.
    return QApplication::translate("StoreWords", "The scores file could not be read or written.");
}

// For Busy, RunGuarded's "The change could not be saved." stands above "Another program is using
// the scores file."
void ShowStoreFailure(QWidget *owner, const QString &what, const StoreFailure &failure, QMessageBox::Icon icon)
{
    QMessageBox box(icon, QApplication::applicationDisplayName(), what, QMessageBox::Ok, owner);
    box.setInformativeText(StoreReasonText(failure.reason));
    box.setDetailedText(failure.detail);
    // Blocks in a nested event loop until the player closes the box.
    box.exec();
}
