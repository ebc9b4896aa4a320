// The game's help window: a tree of contents beside the page, with back and forward.
#include "helpviewer.h"

#include "chmfile.h"
#include "helpbrowser.h"
#include "helpcontents.h"
#include "helpfindbar.h"
#include "plainmessage.h"
#include "windowplace.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QPointer>
#include <QShortcut>
#include <QSplitter>
#include <QStyle>
#include <QToolBar>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>

#include <algorithm>
#include <vector>

namespace {

// Holds the one open help window for showHelp to find again. The window deletes itself when closed
// and the QPointer then reads as null, so the next call builds a new window instead of touching a
// dead one.
QPointer<HelpViewer> &OpenViewer()
{
    static QPointer<HelpViewer> viewer;
    return viewer;
}

// The page a URL shows, without its anchor or a leading "/".
QString PagePath(const QUrl &url)
{
    // QUrl keeps the anchor apart from the path, so "/Introduction.htm#top" and "Introduction.htm"
    // both come out as "Introduction.htm" and can be compared.
    const QString path = url.path();
    return path.startsWith(u'/') ? path.mid(1) : path;
}

} // namespace

HelpViewer *HelpViewer::showHelp(QWidget *owner, const QString &chmFile, const QString &standIn)
{
    // An open window wins over the arguments: it keeps the file and owner it was made with,
    // whatever this call names.
    if (HelpViewer *viewer = OpenViewer()) {
        if (viewer->isMinimized())
            viewer->showNormal();
        BringForward(viewer);
        return viewer;
    }

    auto file = std::make_unique<ChmFile>(chmFile);
    QString notice;
    if (file->state() != BuiltFileState::Intact && !standIn.isEmpty() && standIn != chmFile) {
        auto english = std::make_unique<ChmFile>(standIn);
        if (english->state() == BuiltFileState::Intact) {
            notice = tr("The help file %1 is missing or damaged, so the English help is shown.")
                         .arg(QDir::toNativeSeparators(chmFile));
            file = std::move(english);
        }
    }
    if (file->state() == BuiltFileState::Damaged) {
        ShowPlainMessage(owner, QMessageBox::Warning, QApplication::applicationDisplayName(),
                         tr("The help file %1 is damaged.").arg(QDir::toNativeSeparators(chmFile)));
        return nullptr;
    }
    // A missing file is not reported as damaged, so it ends here without a message, as does a file
    // that lacks the introduction page.
    if (!file->contains(QString::fromLatin1(IntroductionPage)))
        return nullptr;

    auto *viewer = new HelpViewer(std::move(file), notice, owner);
    OpenViewer() = viewer;
    // Sized to the screen it opens on and beside the window that asked for it, wholly on the screen.
    PlaceBeside(viewer, owner, PreferredSize, std::nullopt);
    BringForward(viewer);
    return viewer;
}

// The file is taken over first because the browser built below holds a reference to it. Qt::Window
// keeps this a window of its own although it has a parent, which still deletes it.
HelpViewer::HelpViewer(std::unique_ptr<ChmFile> file, const QString &notice, QWidget *owner)
    : QMainWindow(owner, Qt::Window)
    , m_file(std::move(file))
{
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("HelpViewer"));
    setWindowTitle(tr("Quorbel Deluxe Help"));
    resize(PreferredSize);

    m_browser = new HelpBrowser(*m_file, this);
    m_browser->setObjectName(QStringLiteral("HelpBrowser"));
    m_browser->setAccessibleName(tr("Help page"));

    m_contents = new QTreeWidget(this);
    m_contents->setObjectName(QStringLiteral("HelpContents"));
    m_contents->setAccessibleName(tr("Contents"));
    m_contents->setHeaderHidden(true);
    m_contents->setRootIsDecorated(true);

    auto *splitter = new QSplitter(Qt::Horizontal, this);
    splitter->addWidget(m_contents);
    splitter->addWidget(m_browser);
    // Only the page, at index 1, takes up extra width when the window grows; the contents keep
    // theirs. The starting widths, 210 and 570, add up to the 780 of PreferredSize.
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({210, 570});
    m_findBar = new HelpFindBar(m_browser, this);
    auto *central = new QWidget(this);
    auto *column = new QVBoxLayout(central);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    m_notice = new QLabel(notice, this);
    m_notice->setObjectName(QStringLiteral("HelpNotice"));
    // The notice contains a file path, whose characters must not be read as markup.
    m_notice->setTextFormat(Qt::PlainText);
    m_notice->setWordWrap(true);
    m_notice->setContentsMargins(6, 4, 6, 4);
    m_notice->setVisible(!notice.isEmpty());
    column->addWidget(m_notice);
    column->addWidget(splitter, 1);
    column->addWidget(m_findBar);
    setCentralWidget(central);

    auto *back = new QAction(style()->standardIcon(QStyle::SP_ArrowBack), tr("Back"), this);
    back->setObjectName(QStringLiteral("actionBack"));
    back->setShortcut(QKeySequence(Qt::ALT | Qt::Key_Left));
    // There is no history yet; the browser's backwardAvailable and forwardAvailable signals switch
    // both buttons from here on.
    back->setEnabled(false);
    auto *forward = new QAction(style()->standardIcon(QStyle::SP_ArrowForward), tr("Forward"), this);
    forward->setObjectName(QStringLiteral("actionForward"));
    forward->setShortcut(QKeySequence(Qt::ALT | Qt::Key_Right));
    forward->setEnabled(false);

    auto *toolBar = addToolBar(tr("Navigation"));
    toolBar->setObjectName(QStringLiteral("HelpToolBar"));
    toolBar->setMovable(false);
    toolBar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    toolBar->addAction(back);
    toolBar->addAction(forward);

    connect(back, &QAction::triggered, m_browser, &QTextBrowser::backward);
    connect(forward, &QAction::triggered, m_browser, &QTextBrowser::forward);
    connect(m_browser, &QTextBrowser::backwardAvailable, back, &QAction::setEnabled);
    connect(m_browser, &QTextBrowser::forwardAvailable, forward, &QAction::setEnabled);
    connect(m_browser, &QTextBrowser::sourceChanged, this, &HelpViewer::BrowserSourceChanged);
    // Clicks serve the mouse and activation serves the keyboard; both lead to the same slot.
    connect(m_contents, &QTreeWidget::itemClicked, this, &HelpViewer::ContentsItemClick);
    connect(m_contents, &QTreeWidget::itemActivated, this, &HelpViewer::ContentsItemClick);

    auto *find = new QAction(tr("Find"), this);
    find->setObjectName(QStringLiteral("actionFind"));
    find->setShortcut(QKeySequence::Find);
    // This action sits in no menu or tool bar, and a shortcut works only once its action belongs
    // to a widget, hence the window itself.
    addAction(find);
    connect(find, &QAction::triggered, m_findBar, &HelpFindBar::open);
    auto *findNext = new QAction(tr("Find Next"), this);
    findNext->setShortcut(QKeySequence::FindNext);
    addAction(findNext);
    connect(findNext, &QAction::triggered, m_findBar, &HelpFindBar::findNext);
    auto *findPrevious = new QAction(tr("Find Previous"), this);
    findPrevious->setShortcut(QKeySequence::FindPrevious);
    addAction(findPrevious);
    connect(findPrevious, &QAction::triggered, m_findBar, &HelpFindBar::findPrevious);
    auto *closeWindow = new QAction(tr("Close"), this);
    closeWindow->setObjectName(QStringLiteral("actionClose"));
    closeWindow->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_W));
    addAction(closeWindow);
    connect(closeWindow, &QAction::triggered, this, &QWidget::close);
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this,
            &HelpViewer::EscapePressed);

    // The tree is filled and sourceChanged connected before the first page is set, so the
    // introduction is already marked in the contents when the window opens.
    fillContents();
    m_browser->setSource(QUrl(QString::fromLatin1(IntroductionPage)));
    m_browser->setFocus();
}

// The page view reads from the file to its last moment, so it goes before the file does.
HelpViewer::~HelpViewer()
{
    // Members are destroyed before QWidget deletes its children, so without this line m_file would
    // be gone while the browser still lived.
    delete takeCentralWidget();
}

// Esc first closes the find bar, then the window.
void HelpViewer::EscapePressed()
{
    if (m_findBar->isVisible())
        m_findBar->dismiss();
    else
        close();
}

void HelpViewer::fillContents()
{
    // The first name containing ".hhc", in any case, supplies the contents. Without one the tree
    // stays empty and the pages still open.
    const QStringList sitemaps = m_file->files().filter(QStringLiteral(".hhc"), Qt::CaseInsensitive);
    if (sitemaps.isEmpty())
        return;
    const QList<HelpTopic> topics = ParseSitemap(m_file->read(sitemaps.first()).value_or(QByteArray()));

    // parents[d] is the last entry seen at depth d, so a deeper entry hangs under it.
    std::vector<QTreeWidgetItem *> parents;
    for (const HelpTopic &topic : topics) {
        // The depth is capped at one below the previous entry, so a skipped level cannot reach
        // past the list. Depths 0, 1, 3, 1 become 0, 1, 2, 1: the third entry hangs under the
        // second, and the fourth, after the list is cut to one, under the first.
        const auto depth = std::min(static_cast<size_t>(topic.depth), parents.size());
        parents.resize(depth);
        auto *item = depth == 0 ? new QTreeWidgetItem(m_contents) : new QTreeWidgetItem(parents.back());
        item->setText(0, topic.name);
        item->setData(0, Qt::UserRole, topic.local);
        parents.push_back(item);
    }
    m_contents->expandAll();
}

void HelpViewer::ContentsItemClick(QTreeWidgetItem *item)
{
    // An entry without a page, such as a mere heading, does nothing when clicked.
    const QString page = item->data(0, Qt::UserRole).toString();
    if (!page.isEmpty())
        m_browser->setSource(QUrl(page));
}

// Keeps the contents in step with the page however it was reached: by link, history or the tree
// itself. Setting the current item emits neither a click nor an activation, so this cannot loop
// back into ContentsItemClick. A page not in the contents leaves the current entry as it was.
void HelpViewer::BrowserSourceChanged(const QUrl &source)
{
    const QString page = PagePath(source);
    for (QTreeWidgetItemIterator it(m_contents); *it; ++it) {
        // Links and contents may spell a page's name in different case. Anchors are ignored, so
        // the first entry for the page is the one marked.
        if (PagePath(QUrl((*it)->data(0, Qt::UserRole).toString())).compare(page, Qt::CaseInsensitive) == 0) {
            m_contents->setCurrentItem(*it);
            return;
        }
    }
}
