// Opening the game's help on Windows, in the system's HTML Help viewer.
#include "helpcall.h"

#include "helpfilecheck.h"
#include "helpfilename.h"
#include "helptopic.h"

#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QWidget>

#include <windows.h>
#include <htmlhelp.h>

namespace {

constexpr auto IntroductionPage = "Introduction.htm";

// The viewer's windows would outlive the game's and find its code gone.
void CloseHelpAtExit()
{
    static bool registered = false;
    if (registered)
        return;
    registered = true;
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, [] { HtmlHelpA(nullptr, nullptr, HH_CLOSE_ALL, 0); });
}

} // namespace

QString HelpTopicAddress(const QString &chmFile)
{
    return QDir::toNativeSeparators(chmFile) + QStringLiteral("::/") + QLatin1String(IntroductionPage);
}

void ShowProgramHelp(QWidget *owner, const QString &executablePath)
{
    const QString chmFile = HelpFileFor(executablePath);
    switch (CheckHelpFile(chmFile)) {
    case HelpFileState::Missing:
        return;
    case HelpFileState::Damaged:
        QMessageBox::warning(owner, QApplication::applicationDisplayName(),
                             QCoreApplication::translate("HelpViewer", "The help file %1 is damaged.")
                                 .arg(QDir::toNativeSeparators(chmFile)));
        return;
    case HelpFileState::Intact:
        break;
    }
    CloseHelpAtExit();
    const HWND window = owner ? reinterpret_cast<HWND>(owner->window()->winId()) : nullptr;
    // The viewer's own window comes to the front again when it is already open.
    const QString address = HelpTopicAddress(chmFile);
    const QByteArray inCodePage = address.toLocal8Bit();
    if (QString::fromLocal8Bit(inCodePage) == address)
        HtmlHelpA(window, inCodePage.constData(), HH_DISPLAY_TOPIC, 0);
    else
        HtmlHelpW(window, reinterpret_cast<const wchar_t *>(address.utf16()), HH_DISPLAY_TOPIC, 0);
}
