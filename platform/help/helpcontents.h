// The table of contents of a help file, read from its sitemap (.hhc).
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// One entry of the contents, in the order the sitemap lists them.
struct HelpTopic
{
    QString name;
    QString local;  // the page inside the help file; empty for a heading without a page
    int depth = 0;  // 0 for the top level, 1 for the entries under it, and so on

    friend bool operator==(const HelpTopic &, const HelpTopic &) = default;
};

// Reads the entries of a sitemap; anything that is not an entry is skipped.
QList<HelpTopic> ParseSitemap(const QByteArray &sitemap);
