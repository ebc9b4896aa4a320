// Runs an event handler so that no exception escapes into the event loop.
#include "guard.h"

#include "plainmessage.h"

#include <QApplication>

#include <exception>

void RunGuarded(QWidget *owner, const std::function<void()> &handler)
{
    QString message;
    try {
        handler();
        return;
    } catch (const std::exception &e) {
        // The store's own reasons are translated; any other is shown as it came.
        message = QApplication::translate("Store", e.what());
    } catch (...) {
        message = QApplication::translate("RunGuarded", "An unexpected error occurred.");
    }
    ShowPlainMessage(owner, QMessageBox::Critical, QApplication::applicationDisplayName(), message);
}
