// Message boxes whose text may carry names, file names or error details from outside the program.
#include "plainmessage.h"

QMessageBox::StandardButton ShowPlainMessage(QWidget *owner, QMessageBox::Icon icon, const QString &title,
                                             const QString &text, QMessageBox::StandardButtons buttons)
{
    QMessageBox box(icon, title, text, buttons, owner);
    box.setTextFormat(Qt::PlainText);
    return static_cast<QMessageBox::StandardButton>(box.exec());
}
