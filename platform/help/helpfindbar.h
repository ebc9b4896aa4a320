// The help window's find bar: finds text in the page shown, forward or back, around the end.
#pragma once

#include <QWidget>

class QLabel;
class QLineEdit;
class QTextBrowser;

class HelpFindBar : public QWidget
{
    Q_OBJECT

public:
    HelpFindBar(QTextBrowser *page, QWidget *parent);

    // Shows the bar with its text selected, ready for typing.
    void open();
    // Hides the bar and hands the keys back to the page.
    void dismiss();
    // Finds the next (or previous) place of the text, starting again at the other end.
    void findNext();
    void findPrevious();

    QLineEdit *edit() const { return m_edit; }
    QLabel *status() const { return m_status; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void find(bool backward);
    void EditTextEdited();

    QTextBrowser *m_page;
    QLineEdit *m_edit;
    QLabel *m_status;
};
