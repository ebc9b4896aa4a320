// The page view of the help window, reading every page, style sheet and picture from the help file.
#include "helpbrowser.h"

#include "chmfile.h"
#include "readablecolor.h"

#include <QTextDocument>

namespace {

// The pages are drawn black on white; on a dark palette they take its page colours instead,
// with the headings' navy as its readable counterpart there.
QByteArray DarkPageStyle(const QPalette &palette)
{
    QPalette page = palette;
    page.setColor(QPalette::Window, palette.color(QPalette::Base));
    page.setColor(QPalette::WindowText, palette.color(QPalette::Text));
    const QColor heading = ReadableColor(QColor(0, 0, 128), page);
    return QStringLiteral("\nbody { color: %1; background: %2; }\n"
                          "h1, h2 { color: %3; }\n"
                          "th { background: %4; }\n")
        .arg(palette.color(QPalette::Text).name(), palette.color(QPalette::Base).name(), heading.name(),
             palette.color(QPalette::AlternateBase).name())
        .toLatin1();
}

} // namespace

HelpBrowser::HelpBrowser(const ChmFile &file, QWidget *parent)
    : QTextBrowser(parent)
    , m_file(file)
{
    setOpenExternalLinks(true);
}

QVariant HelpBrowser::loadResource(int type, const QUrl &name)
{
    // Everything in the help file is addressed by relative URLs; anything else is not ours to load.
    if (!name.isRelative() || name.path().isEmpty())
        return {};
    const auto content = m_file.read(name.path());
    if (!content)
        return {};
    if (type == QTextDocument::StyleSheetResource && IsDarkPalette(palette()))
        return QByteArray(*content + DarkPageStyle(palette()));
    return *content;
}
