// The page view of the help window: shows pages and pictures straight from the help file.
#pragma once

#include <QTextBrowser>

class ChmFile;

// Relative links stay inside the help file; http and mailto links go to the system.
class HelpBrowser : public QTextBrowser
{
    Q_OBJECT

public:
    HelpBrowser(const ChmFile &file, QWidget *parent = nullptr);

    QVariant loadResource(int type, const QUrl &name) override;

private:
    const ChmFile &m_file;
};
