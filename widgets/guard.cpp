// Runs an event handler so that no exception escapes into the event loop.
#include "guard.h"

#include "storewords.h"

#include <QApplication>
#include <QMessageBox>

#include <exception>

void RunGuarded(QWidget *owner, const std::function<void()> &handler)
{
    QString detail;
    try {
        handler();
        return;
    } catch (const ERegistryException &e) {
        // Every store operation a handler runs is one transaction: refused, it changed nothing.
        ShowStoreFailure(owner, QApplication::translate("RunGuarded", "The change could not be saved."), e.failure());
        return;
    } catch (const std::exception &e) {
        detail = QString::fromUtf8(e.what());
    } catch (...) {
    }
    QMessageBox box(QMessageBox::Critical, QApplication::applicationDisplayName(),
                    QApplication::translate("RunGuarded", "An unexpected error occurred."), QMessageBox::Ok, owner);
    box.setDetailedText(detail);
    box.exec();
}
