// The game's help window: the pages of the compiled help file with their table of contents.
#pragma once

#include "helpfilename.h"

#include <QMainWindow>
#include <QSize>

#include <memory>

class ChmFile;
class HelpBrowser;
class HelpFindBar;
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
    // A missing help file opens nothing and says nothing; a damaged one (any file but the
    // one the build made) is named in a message box owned by the owner.
    static HelpViewer *showHelp(QWidget *owner, const QString &chmFile);

    ~HelpViewer() override;

    HelpBrowser *browser() const { return m_browser; }
    QTreeWidget *contents() const { return m_contents; }
    HelpFindBar *findBar() const { return m_findBar; }

    // The size the window opens at: its own, or less on a small screen.
    static constexpr QSize PreferredSize{780, 540};

private:
    HelpViewer(std::unique_ptr<ChmFile> file, QWidget *owner);

    void fillContents();
    void EscapePressed();
    void ContentsItemClick(QTreeWidgetItem *item);
    void BrowserSourceChanged(const QUrl &source);

    std::unique_ptr<ChmFile> m_file;
    HelpBrowser *m_browser = nullptr;
    QTreeWidget *m_contents = nullptr;
    HelpFindBar *m_findBar = nullptr;
};
