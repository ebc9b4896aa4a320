// Message boxes whose text may carry names, file names or error details from outside the program.
#pragma once

#include <QMessageBox>

// Shows `text` as plain text in a message box owned by `owner` and returns the button pressed.
// Read as rich text, a name or a path could load a picture from anywhere (a pipe or /dev/zero
// among them, which never ends) or change the look with its tags.
QMessageBox::StandardButton ShowPlainMessage(QWidget *owner, QMessageBox::Icon icon, const QString &title,
                                             const QString &text,
                                             QMessageBox::StandardButtons buttons = QMessageBox::Ok);
