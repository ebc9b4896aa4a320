// F1 in the main window on Windows: the system's HTML Help viewer, a window outside Qt's.
#include "tst_mainwindow.h"

#include <QApplication>
#include <QTest>

#include <windows.h>

namespace {

// The viewer's windows this program has open.
int helpViewers()
{
    int found = 0;
    EnumWindows(
        [](HWND window, LPARAM count) -> BOOL {
            DWORD process = 0;
            GetWindowThreadProcessId(window, &process);
            wchar_t name[32] = {};
            if (process == GetCurrentProcessId() && GetClassNameW(window, name, 32) > 0
                && wcscmp(name, L"HH Parent") == 0)
                ++*reinterpret_cast<int *>(count);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&found));
    return found;
}

} // namespace

void TestMainWindow::helpByF1()
{
    if (QGuiApplication::platformName() != u"windows")
        QSKIP("The viewer is owned by the game's window, which only Qt's Windows platform makes (tst_mainwindow_help)");
    showActive();
    QTest::keyClick(m_form.get(), Qt::Key_F1);
    QTRY_COMPARE(helpViewers(), 1);
    // F1 again brings the same window forward instead of opening another.
    QTest::keyClick(m_form.get(), Qt::Key_F1);
    QCOMPARE(helpViewers(), 1);

    // Closing the main window ends the program, and the viewer goes with it.
    QVERIFY(closingEndsTheProgram());
    QTRY_COMPARE(helpViewers(), 0);
}
