// The help window's find bar: finds text in the page shown, forward or back, around the end.
#include "helpfindbar.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTextBrowser>
#include <QToolButton>

// Searches a page view that it is given, using the page's own text cursor as the only record of
// where the search stands. Enter, Shift+Enter and the arrow buttons reach find() through
// findNext() and findPrevious(), while typing goes through EditTextEdited(), which first moves the
// cursor back to the start of the current match. The bar begins hidden; open() shows it and
// dismiss() hides it and returns the focus to the page.
HelpFindBar::HelpFindBar(QTextBrowser *page, QWidget *parent)
    : QWidget(parent)
    , m_page(page)
    , m_edit(new QLineEdit(this))
    , m_status(new QLabel(this))
{
    setObjectName(QStringLiteral("HelpFindBar"));
    m_edit->setObjectName(QStringLiteral("HelpFindEdit"));
    m_edit->setAccessibleName(tr("Find in page"));
    m_edit->setPlaceholderText(tr("Find in page"));
    m_edit->setClearButtonEnabled(true);
    m_status->setObjectName(QStringLiteral("HelpFindStatus"));

    auto *label = new QLabel(tr("&Find:"), this);
    label->setBuddy(m_edit);
    auto *previous = new QToolButton(this);
    previous->setObjectName(QStringLiteral("HelpFindPrevious"));
    previous->setArrowType(Qt::UpArrow);
    previous->setToolTip(tr("Previous (Shift+Enter)"));
    previous->setAccessibleName(tr("Previous"));
    auto *next = new QToolButton(this);
    next->setObjectName(QStringLiteral("HelpFindNext"));
    next->setArrowType(Qt::DownArrow);
    next->setToolTip(tr("Next (Enter)"));
    next->setAccessibleName(tr("Next"));
    auto *close = new QToolButton(this);
    close->setObjectName(QStringLiteral("HelpFindClose"));
    close->setText(tr("Close"));
    close->setToolTip(tr("Close the find bar (Esc)"));

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 2, 4, 2);
    layout->addWidget(label);
    layout->addWidget(m_edit, 1);
    layout->addWidget(previous);
    layout->addWidget(next);
    layout->addWidget(m_status);
    layout->addWidget(close);

    // textEdited comes only from the user's editing, so text set by code starts no search.
    connect(m_edit, &QLineEdit::textEdited, this, &HelpFindBar::EditTextEdited);
    connect(m_edit, &QLineEdit::returnPressed, this, &HelpFindBar::findNext);
    connect(previous, &QToolButton::clicked, this, &HelpFindBar::findPrevious);
    connect(next, &QToolButton::clicked, this, &HelpFindBar::findNext);
    connect(close, &QToolButton::clicked, this, &HelpFindBar::dismiss);
    m_edit->installEventFilter(this);
    // Hidden explicitly, the bar stays away when the window around it is shown, until open() is
    // called.
    hide();
}

void HelpFindBar::open()
{
    show();
    m_edit->setFocus(Qt::ShortcutFocusReason);
    // With the old text selected, typing replaces it, and Enter searches for it again.
    m_edit->selectAll();
}

void HelpFindBar::findNext()
{
    find(false);
}

void HelpFindBar::findPrevious()
{
    find(true);
}

void HelpFindBar::dismiss()
{
    hide();
    m_page->setFocus();
}

// Shift+Enter in the edit finds backwards; the edit itself would take it for Enter.
bool HelpFindBar::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_edit && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
            && key->modifiers().testFlag(Qt::ShiftModifier)) {
            findPrevious();
            // Taking the event here keeps the edit from emitting returnPressed, which would run
            // findNext() and undo the step back.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void HelpFindBar::find(bool backward)
{
    const QString text = m_edit->text();
    // Cleared before each search, so an earlier "Not found" does not stay beside a new match or an
    // empty edit.
    m_status->clear();
    if (text.isEmpty())
        return;
    const QTextDocument::FindFlags flags = backward ? QTextDocument::FindBackward : QTextDocument::FindFlags();
    if (m_page->find(text, flags))
        return;
    // Round the end of the page, as a browser's find does.
    QTextCursor cursor = m_page->textCursor();
    // A forward search starts again at the top, a backward one at the bottom. If the second try
    // fails too, the cursor stays at that end with nothing selected.
    cursor.movePosition(backward ? QTextCursor::End : QTextCursor::Start);
    m_page->setTextCursor(cursor);
    if (!m_page->find(text, flags))
        m_status->setText(tr("Not found"));
}

// Typing finds as it goes, from where the last match began.
void HelpFindBar::EditTextEdited()
{
    QTextCursor cursor = m_page->textCursor();
    // Setting the position drops the selection. If "he" matched at 10 to 12 and "l" is typed, the
    // search starts at 10 again and can grow the same match to 13; from 12 it would skip to a
    // later one.
    cursor.setPosition(cursor.selectionStart());
    m_page->setTextCursor(cursor);
    find(false);
}
