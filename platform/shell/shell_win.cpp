// Handing a web address or a mail link to the Windows shell, which opens the player's browser or mail program.
#include "shell.h"

#include <QUrl>
#include <QWidget>

#include <windows.h>
#include <shellapi.h>

void OpenInShell(QWidget *owner, const QUrl &address)
{
    const HWND window = owner ? reinterpret_cast<HWND>(owner->window()->winId()) : nullptr;
    const QString text = address.toString(QUrl::FullyEncoded);
    ShellExecuteW(window, L"open", reinterpret_cast<const wchar_t *>(text.utf16()), nullptr, nullptr, SW_SHOWNORMAL);
}
