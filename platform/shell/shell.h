// Handing a web address or a mail link to the system, which opens the player's browser or mail program.
#pragma once

class QUrl;
class QWidget;

// Returns at once; what the system does with the address is its own affair, and a system that
// cannot open it says so itself, if at all. On Windows the shell's "open" verb is asked, shown
// normally and owned by `owner`'s window.
void OpenInShell(QWidget *owner, const QUrl &address);
