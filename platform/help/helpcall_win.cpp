// Opening the game's help on Windows, in the system's HTML Help viewer.
#include "helpcall.h"

#include "builtfile.h"
#include "helpfilename.h"
#include "helptopic.h"
#include "language.h"
#include "plainmessage.h"

#include <QApplication>
#include <QDir>
#include <QWidget>

#include <windows.h>
#include <htmlhelp.h>

namespace {

constexpr auto IntroductionPage = "Introduction.htm";

using HtmlHelpAFunction = HWND(WINAPI *)(HWND, LPCSTR, UINT, DWORD_PTR);
using HtmlHelpWFunction = HWND(WINAPI *)(HWND, LPCWSTR, UINT, DWORD_PTR);

// The viewer's library, from the system's own folder when help is first asked for, so the game
// starts without it; null where the system has none.
HMODULE HelpViewerLibrary()
{
    static const HMODULE library = LoadLibraryExW(L"hhctrl.ocx", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
    return library;
}

template<typename Function>
Function ViewerFunction(const char *name)
{
    const HMODULE library = HelpViewerLibrary();
    return library ? reinterpret_cast<Function>(reinterpret_cast<void *>(GetProcAddress(library, name))) : nullptr;
}

// The viewer's windows would outlive the game's and find its code gone.
void CloseHelpAtExit(HtmlHelpAFunction htmlHelpA)
{
    static bool registered = false;
    if (registered)
        return;
    registered = true;
    QObject::connect(qApp, &QCoreApplication::aboutToQuit,
                     [htmlHelpA] { htmlHelpA(nullptr, nullptr, HH_CLOSE_ALL, 0); });
}

} // namespace

QString HelpTopicAddress(const QString &chmFile)
{
    return QDir::toNativeSeparators(chmFile) + QStringLiteral("::/") + QLatin1String(IntroductionPage);
}

void ShowProgramHelp(QWidget *owner, const QString &executablePath)
{
    // The help speaks the windows' language; when that file is missing or damaged, the English
    // one opens instead, and the player is told why.
    QString chmFile = HelpFileFor(executablePath, InterfaceLanguage());
    BuiltFileState state = CheckBuiltFile(chmFile, LargestHelpFile);
    const QString english = HelpFileFor(executablePath);
    if (state != BuiltFileState::Intact && english != chmFile
        && CheckBuiltFile(english, LargestHelpFile) == BuiltFileState::Intact) {
        ShowPlainMessage(owner, QMessageBox::Information, QApplication::applicationDisplayName(),
                         QCoreApplication::translate(
                             "HelpViewer", "The help file %1 is missing or damaged, so the English help is shown.")
                             .arg(QDir::toNativeSeparators(chmFile)));
        chmFile = english;
        state = BuiltFileState::Intact;
    }
    switch (state) {
    case BuiltFileState::Missing:
        return;
    case BuiltFileState::Damaged:
        ShowPlainMessage(owner, QMessageBox::Warning, QApplication::applicationDisplayName(),
                         QCoreApplication::translate("HelpViewer", "The help file %1 is damaged.")
                             .arg(QDir::toNativeSeparators(chmFile)));
        return;
    case BuiltFileState::Intact:
        break;
    }
    const auto htmlHelpA = ViewerFunction<HtmlHelpAFunction>("HtmlHelpA");
    const auto htmlHelpW = ViewerFunction<HtmlHelpWFunction>("HtmlHelpW");
    // Without the viewer nothing opens, as without the help file.
    if (!htmlHelpA || !htmlHelpW)
        return;
    CloseHelpAtExit(htmlHelpA);
    const HWND window = owner ? reinterpret_cast<HWND>(owner->window()->winId()) : nullptr;
    // The viewer's own window comes to the front again when it is already open.
    const QString address = HelpTopicAddress(chmFile);
    const QByteArray inCodePage = address.toLocal8Bit();
    if (QString::fromLocal8Bit(inCodePage) == address)
        htmlHelpA(window, inCodePage.constData(), HH_DISPLAY_TOPIC, 0);
    else
        htmlHelpW(window, reinterpret_cast<const wchar_t *>(address.utf16()), HH_DISPLAY_TOPIC, 0);
}
