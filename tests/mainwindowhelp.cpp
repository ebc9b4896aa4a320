// F1 in the main window on Linux: the help window from the help module, in front of the game.
#include "tst_mainwindow.h"

#include <QApplication>
#include <QMainWindow>
#include <QTest>
#include <QTextBrowser>

void TestMainWindow::helpByF1()
{
    showActive();
    QTest::keyClick(m_form.get(), Qt::Key_F1);
    // The window comes from the help module, which has its own copy of the viewer's classes,
    // so it is found by its name.
    auto *viewer = m_form->findChild<QMainWindow *>(QStringLiteral("HelpViewer"));
    QVERIFY(viewer);
    QTRY_VERIFY(viewer->isVisible());
    QCOMPARE(viewer->findChild<QTextBrowser *>(QStringLiteral("HelpBrowser"))->source().fileName(),
             QStringLiteral("Introduction.htm"));
    // In front of the game, it leaves the game its keys.
    viewer->activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), viewer);
    QTest::keyClick(viewer, Qt::Key_R, Qt::AltModifier);
    QTRY_COMPARE(m_form->sheet().RollNumber(), 1u);
    QTest::keyClick(viewer, Qt::Key_4);
    QVERIFY(m_form->sheet().IsHeld(4));
    // F1 again brings the same window forward instead of opening another.
    QTest::keyClick(viewer, Qt::Key_F1);
    m_form->activateWindow();
    QTest::keyClick(m_form.get(), Qt::Key_F1);
    QCOMPARE(m_form->findChildren<QMainWindow *>(QStringLiteral("HelpViewer")).size(), 1);

    // Closing the main window ends the program even with help still open.
    QVERIFY(closingEndsTheProgram());
}
