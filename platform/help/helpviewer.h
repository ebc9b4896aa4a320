// The game's help window: the pages of the compiled help file with their table of contents.
#pragma once

#include "helpfilename.h"

#include <QMainWindow>
#include <QSize>

#include <memory>

class ChmFile;
class HelpBrowser;
class HelpFindBar;
class QLabel;
class QTreeWidget;
class QTreeWidgetItem;
class QUrl;

// One help window per program; it belongs to its owner and closes for good when closed.
class HelpViewer : public QMainWindow
{
    Q_OBJECT

public:
    static constexpr auto IntroductionPage = "Introduction.htm";

    // Opens the help file at its introduction, or brings the open help window to the front.
    // When the file is missing or damaged (any file but the one the build made) and the
    // intact `standIn` can take its place, that opens with a line above the page saying so.
    // Otherwise a missing help file opens nothing and says nothing; a damaged one is named in
    // a message box owned by the owner.
    static HelpViewer *showHelp(QWidget *owner, const QString &chmFile, const QString &standIn = QString());

    ~HelpViewer() override;

    HelpBrowser *browser() const { return m_browser; }
    QTreeWidget *contents() const { return m_contents; }
    // The line that says the help shown is not the one asked for; hidden when it is.
    QLabel *notice() const { return m_notice; }
    HelpFindBar *findBar() const { return m_findBar; }

    // The size the window opens at: its own, or less on a small screen.
    static constexpr QSize PreferredSize{780, 540};

private:
    HelpViewer(std::unique_ptr<ChmFile> file, const QString &notice, QWidget *owner);

    void fillContents();
    void EscapePressed();
    void ContentsItemClick(QTreeWidgetItem *item);
    void BrowserSourceChanged(const QUrl &source);

    std::unique_ptr<ChmFile> m_file;
    HelpBrowser *m_browser = nullptr;
    QTreeWidget *m_contents = nullptr;
    HelpFindBar *m_findBar = nullptr;
    QLabel *m_notice = nullptr;
};
