// Answers the modal dialogs a test's action opens, from inside their modal loops.
#pragma once

#include "modalguard.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDeadlineTimer>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <functional>
#include <memory>

// What a message box showed before the test answered it.
struct SeenBox
{
    bool shown = false;
    QString title;
    QString text;
    Qt::TextFormat format = Qt::AutoText;
    QString informativeText;
    QString detailedText;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
    QWidget *owner = nullptr;
};

inline const QString ModalWatcher = QStringLiteral("modalWatcher");

// Hands the dialog to `answer`. A check that fails inside it leaves the dialog open, so it is
// closed then and the test goes on to report the failure.
template<typename T>
void answerModal(T *dialog, const std::function<void(T *)> &answer)
{
    const QPointer<T> guarded = dialog;
    answer(dialog);
    if (QTest::currentTestFailed() && guarded && guarded->isVisible())
        closeModal(guarded);
}

// Waits, from inside the modal loop that will run next, for a modal dialog of type T that
// `wanted` accepts, and hands it to `answer`. Gives up after five seconds; the returned flag
// tells whether one came.
template<typename T>
std::shared_ptr<bool> whenModal(std::function<void(T *)> answer, std::function<bool(T *)> wanted = {})
{
    auto answered = std::make_shared<bool>(false);
    auto *timer = new QTimer(QCoreApplication::instance());
    timer->setObjectName(ModalWatcher);
    const QDeadlineTimer deadline(5000);
    QObject::connect(timer, &QTimer::timeout, timer, [=] {
        auto *dialog = qobject_cast<T *>(QApplication::activeModalWidget());
        const bool found = dialog && dialog->isVisible() && (!wanted || wanted(dialog));
        if (found || deadline.hasExpired()) {
            timer->stop();
            timer->deleteLater();
        }
        if (found) {
            *answered = true;
            answerModal(dialog, answer);
        }
    });
    timer->start(10);
    return answered;
}

// Answers the next message box that offers the button with it, and notes what it showed.
inline std::shared_ptr<SeenBox> answerMessageBox(QMessageBox::StandardButton button)
{
    auto seen = std::make_shared<SeenBox>();
    whenModal<QMessageBox>(
        [seen, button](QMessageBox *box) {
            seen->shown = true;
            seen->title = box->windowTitle();
            seen->text = box->text();
            seen->format = box->textFormat();
            seen->informativeText = box->informativeText();
            seen->detailedText = box->detailedText();
            seen->icon = box->icon();
            seen->buttons = box->standardButtons();
            seen->defaultButton = box->standardButton(box->defaultButton());
            seen->owner = box->parentWidget();
            box->button(button)->click();
        },
        [button](QMessageBox *box) { return box->button(button) != nullptr; });
    return seen;
}
