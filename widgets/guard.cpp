// Runs an event handler so that no exception escapes into the event loop.
#include "guard.h"

#include <QApplication>
#include <QMessageBox>

#include <exception>

void RunGuarded(QWidget *owner, const std::function<void()> &handler)
{
    QString message;
    try {
        handler();
        return;
    } catch (const std::exception &e) {
        message = QString::fromLocal8Bit(e.what());
    } catch (...) {
        message = QApplication::translate("RunGuarded", "An unexpected error occurred.");
    }
    QMessageBox::critical(owner, QApplication::applicationDisplayName(), message);
}
