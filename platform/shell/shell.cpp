// Handing a web address or a mail link to the desktop, which opens the player's browser or mail program.
#include "shell.h"

#include <QDesktopServices>
#include <QUrl>

void OpenInShell(QWidget *, const QUrl &address)
{
    QDesktopServices::openUrl(address);
}
