// The page view of the help window, reading every page, style sheet and picture from the help file.
#include "helpbrowser.h"

#include "chmfile.h"

HelpBrowser::HelpBrowser(const ChmFile &file, QWidget *parent)
    : QTextBrowser(parent)
    , m_file(file)
{
    setOpenExternalLinks(true);
}

QVariant HelpBrowser::loadResource(int type, const QUrl &name)
{
    Q_UNUSED(type)
    // Everything in the help file is addressed by relative URLs; anything else is not ours to load.
    if (!name.isRelative() || name.path().isEmpty())
        return {};
    if (const auto content = m_file.read(name.path()))
        return *content;
    return {};
}
