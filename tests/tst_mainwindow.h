// The main window's test cases; F1's is each system's own (mainwindowhelp*.cpp).
#pragma once

#include "fixeddice.h"
#include "mainfm.h"
#include "recordingplayer.h"
#include "storefixture.h"

#include <QObject>

#include <initializer_list>
#include <memory>

// Drives a main form through Qt Test, which calls the private slots in the order declared here. A
// slot ending in _data fills a table first, and the slot it is named after then runs once for each
// row. The helpers and fields below are shared by the tests, with child() as the way to reach
// objects inside the form.
class TestMainWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    // Qt Test calls this before every test function, and again before each data row; cleanup()
    // follows each in the same way.
    void init();
    void cleanup();

    void layout_data();
    void layout();
    void windowFrame();
    void freshGame();
    void focusOrder();
    void keysAtEachRoll_data();
    void keysAtEachRoll();
    void focusMarkLeavesTheSheetAlone();
    void sheetReadsNamesAndValues_data();
    void sheetReadsNamesAndValues();
    void newGameByF2();
    void exitSavesPosition_data();
    void exitSavesPosition();
    void reopensWhereItClosed();
    void storedPlace_data();
    void storedPlace();
    void doubleClick_data();
    void doubleClick();
    void progressBarFill_data();
    void progressBarFill();
    void wholeTurnByMouse();
    void dieReleasedOutsideKeepsHold();
    void clicksThatScoreNothing();
    void undoByCtrlZ();
    void altRRollsOnlyWhileEnabled();
    void enterAndSpaceRoll();
    void gameMenuByAltG();
    void diceTellTheirFaces();
    void cuesOfARoll();
    void optionsReloadOnlyAfterOk_data();
    void optionsReloadOnlyAfterOk();
    void scoresByCtrlS();
    void helpByF1();
    void aboutFromHelpMenu();

private:
    // Searches all descendants by object name and by type T, so m_form must already hold a form.
    template<typename T>
    T *child(const char *name) const
    {
        T *found = m_form->findChild<T *>(QLatin1String(name));
        Q_ASSERT_X(found, "child", name);
        return found;
    }
    void roll(std::initializer_list<int> faces);
    void showActive();
    // What a screen reader hears of a label: "name: value".
    QString heard(const char *name) const;
    // Whether closing the shown main window ends the program's event loop within seconds.
    bool closingEndsTheProgram();

    StoreFixture m_store;
    // Declared after m_store, so it is destroyed first if still set when the test object goes.
    std::unique_ptr<TMainForm> m_form;
    // A raw pointer, as is m_player: destroying the test object deletes neither target.
    FixedDice *m_dice = nullptr;
    RecordingPlayer *m_player = nullptr;
};
