// Fails a test, with the dialog's text, when a modal dialog is left waiting in its modal loop.
// Including this header arms the guard for the whole test program.
#pragma once

#include <QApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QLabel>
#include <QPointer>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <memory>

// What a modal dialog shows: its title and the text of its labels.
inline QString describeModal(const QWidget *modal)
{
    QStringList texts{u'"' + modal->windowTitle() + u'"'};
    for (const QLabel *label : modal->findChildren<QLabel *>()) {
        if (label->isVisible() && !label->text().isEmpty())
            texts << label->text();
    }
    return texts.join(u' ');
}

// Ends the dialog's modal loop as Esc would.
inline void closeModal(QWidget *modal)
{
    if (auto *dialog = qobject_cast<QDialog *>(modal))
        dialog->done(QDialog::Rejected);
    else
        modal->close();
}

// Fails the running test with what the dialog shows, then closes the dialog so the action that
// opened it returns and the test can end.
inline void failOnModal(QWidget *modal, const QString &why)
{
    QTest::qFail(qPrintable(why + QStringLiteral(": ") + describeModal(modal)), __FILE__, __LINE__);
    closeModal(modal);
}

// A test answers the dialogs it expects within milliseconds; one still waiting after ten
// seconds is a dialog nobody expected, or one an answer failed to close.
inline void armModalGuard()
{
    static bool armed = false;
    if (armed)
        return;
    armed = true;
    // Called while the application is still being built: start once it runs.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [] {
            if (!qobject_cast<QApplication *>(QCoreApplication::instance()))
                return;
            auto *timer = new QTimer(QCoreApplication::instance());
            auto waiting = std::make_shared<QPointer<QWidget>>();
            auto deadline = std::make_shared<QDeadlineTimer>();
            QObject::connect(timer, &QTimer::timeout, timer, [=] {
                QWidget *modal = QApplication::activeModalWidget();
                // Outside a modal loop an open dialog blocks nothing.
                if (!modal || !modal->isVisible() || QThread::currentThread()->loopLevel() == 0) {
                    *waiting = nullptr;
                } else if (modal != *waiting) {
                    *waiting = modal;
                    deadline->setRemainingTime(10000);
                } else if (deadline->hasExpired()) {
                    *waiting = nullptr;
                    failOnModal(modal, QStringLiteral("A dialog was left open"));
                }
            });
            timer->start(100);
        },
        Qt::QueuedConnection);
}
Q_COREAPP_STARTUP_FUNCTION(armModalGuard)
