// Reads the table of contents from a help file's sitemap.
#include "helpcontents.h"

#include <QRegularExpression>

#include <algorithm>
#include <iterator>

namespace {

// Sitemaps are HTML 3 written by hand or by tools: tags in any case, loose quoting.
const QRegularExpression &CommentPattern()
{
    // The lazy match ends each comment at its first "-->", so entries between two comments
    // survive; the option lets a comment span lines.
    static const QRegularExpression pattern(QStringLiteral("<!--.*?-->"),
                                            QRegularExpression::DotMatchesEverythingOption);
    return pattern;
}

const QRegularExpression &TagPattern()
{
    // Group 1 holds the slash of a closing tag, group 2 the tag's name and group 3 its raw
    // attributes. ParseSitemap() relies on this numbering.
    static const QRegularExpression pattern(QStringLiteral(R"(<\s*(/?)\s*(ul|object|param)\b([^>]*)>)"),
                                            QRegularExpression::CaseInsensitiveOption);
    return pattern;
}

const QRegularExpression &AttributePattern()
{
    // The value lands in group 2 when double-quoted, 3 when single-quoted and 4 when bare. The raw
    // string needs its own delimiter because the pattern itself contains a parenthesis followed by
    // a quote.
    static const QRegularExpression pattern(QStringLiteral(R"re((\w+)\s*=\s*(?:"([^"]*)"|'([^']*)'|([^\s"'>]+)))re"));
    return pattern;
}

// HTML's names for the letters and signs of Latin-1, from U+00A0 on: sitemaps meant for Windows's
// viewer, which reads them in a code page, write other letters so.
constexpr const char *Latin1Names[] = {
    "nbsp",   "iexcl",  "cent",   "pound",  "curren", "yen",    "brvbar", "sect",   "uml",    "copy",   "ordf",
    "laquo",  "not",    "shy",    "reg",    "macr",   "deg",    "plusmn", "sup2",   "sup3",   "acute",  "micro",
    "para",   "middot", "cedil",  "sup1",   "ordm",   "raquo",  "frac14", "frac12", "frac34", "iquest", "Agrave",
    "Aacute", "Acirc",  "Atilde", "Auml",   "Aring",  "AElig",  "Ccedil", "Egrave", "Eacute", "Ecirc",  "Euml",
    "Igrave", "Iacute", "Icirc",  "Iuml",   "ETH",    "Ntilde", "Ograve", "Oacute", "Ocirc",  "Otilde", "Ouml",
    "times",  "Oslash", "Ugrave", "Uacute", "Ucirc",  "Uuml",   "Yacute", "THORN",  "szlig",  "agrave", "aacute",
    "acirc",  "atilde", "auml",   "aring",  "aelig",  "ccedil", "egrave", "eacute", "ecirc",  "euml",   "igrave",
    "iacute", "icirc",  "iuml",   "eth",    "ntilde", "ograve", "oacute", "ocirc",  "otilde", "ouml",   "divide",
    "oslash", "ugrave", "uacute", "ucirc",  "uuml",   "yacute", "thorn",  "yuml",
};

// Works in one pass: the text between entities is copied and decoded output is never scanned
// again, so "&amp;lt;" gives "&lt;" and not "<".
QString DecodeEntities(const QString &text)
{
    static const QRegularExpression entity(QStringLiteral(R"(&(#x[0-9a-fA-F]+|#[0-9]+|[A-Za-z][A-Za-z0-9]*);)"));
    QString decoded;
    qsizetype done = 0;
    for (auto it = entity.globalMatch(text); it.hasNext();) {
        const auto match = it.next();
        decoded += QStringView(text).mid(done, match.capturedStart() - done);
        const QString name = match.captured(1);
        if (name == u"amp")
            decoded += u'&';
        else if (name == u"lt")
            decoded += u'<';
        else if (name == u"gt")
            decoded += u'>';
        else if (name == u"quot")
            decoded += u'"';
        else if (name == u"apos")
            decoded += u'\'';
        else if (!name.startsWith(u'#')) {
            // A name of Latin-1's; one unknown stays as it is written.
            const auto *latin1 = std::find(std::begin(Latin1Names), std::end(Latin1Names), name.toLatin1());
            // The position in the table gives the character, so its order must not change:
            // "eacute" is at index 73, and 0xA0 + 73 is 0xE9. Case matters, as "Eacute" is another
            // letter.
            if (latin1 != std::end(Latin1Names))
                decoded += QChar(0xA0 + int(latin1 - std::begin(Latin1Names)));
            else
                decoded += match.captured(0);
        } else {
            bool ok = false;
            // "&#233;" and "&#xE9;" both give 233. A number too large for the type clears `ok`,
            // and the entity then stays as written, as it does for zero or a value above U+10FFFF.
            const char32_t code = name.startsWith(u"#x") ? name.mid(2).toUInt(&ok, 16) : name.mid(1).toUInt(&ok, 10);
            if (ok && code > 0 && code <= 0x10FFFF)
                decoded += QString::fromUcs4(&code, 1);
            else
                decoded += match.captured(0);
        }
        done = match.capturedEnd();
    }
    // Copies what follows the last entity, or the whole text when there was none.
    decoded += QStringView(text).mid(done);
    return decoded;
}

// The first attribute of that name wins, in any case. A missing attribute and an empty one both
// give an empty string, so callers cannot tell them apart.
QString AttributeValue(const QString &attributes, QStringView attribute)
{
    for (auto it = AttributePattern().globalMatch(attributes); it.hasNext();) {
        const auto match = it.next();
        if (match.captured(1).compare(attribute, Qt::CaseInsensitive) != 0)
            continue;
        // A group that took no part in the match starts at -1. Testing the start and not the text
        // lets an empty quoted value count as found.
        for (int group = 2; group <= 4; ++group) {
            if (match.capturedStart(group) >= 0)
                return DecodeEntities(match.captured(group));
        }
    }
    return {};
}

} // namespace

// Walks the tags in order with three pieces of state: the number of open lists, whether an entry
// is being read, and that entry. Opening an object starts an entry, its params fill it, and
// closing the object stores it.
QList<HelpTopic> ParseSitemap(const QByteArray &sitemap)
{
    // Comments go first, so that tags inside them are not taken for entries.
    const QString text = QString::fromUtf8(sitemap).remove(CommentPattern());

    QList<HelpTopic> topics;
    int openLists = 0;
    bool inEntry = false;
    HelpTopic entry;
    for (auto it = TagPattern().globalMatch(text); it.hasNext();) {
        const auto match = it.next();
        const bool closing = !match.captured(1).isEmpty();
        const QString tag = match.captured(2).toLower();
        const QString attributes = match.captured(3);

        if (tag == u"ul") {
            // Stopping at zero keeps a surplus closing tag from making the depth of later entries
            // wrong.
            openLists = closing ? qMax(0, openLists - 1) : openLists + 1;
        } else if (tag == u"object") {
            if (closing) {
                // An entry without a name is dropped, as is one whose object is never closed.
                if (inEntry && !entry.name.isEmpty())
                    topics.append(entry);
                inEntry = false;
            } else {
                // Objects of another type, or of none, leave this false, so their params are
                // ignored.
                inEntry = AttributeValue(attributes, u"type").compare(u"text/sitemap", Qt::CaseInsensitive) == 0;
                // Entries in the outermost list have one list open and get depth 0, those in a
                // list inside it depth 1; an entry outside any list also gets 0. The fresh value
                // clears what the previous object left.
                entry = HelpTopic{{}, {}, qMax(0, openLists - 1)};
            }
        } else if (inEntry && !closing) {
            const QString name = AttributeValue(attributes, u"name");
            // Merged sitemaps may repeat a parameter; the first one names the entry.
            if (name.compare(u"Name", Qt::CaseInsensitive) == 0 && entry.name.isEmpty())
                entry.name = AttributeValue(attributes, u"value");
            else if (name.compare(u"Local", Qt::CaseInsensitive) == 0 && entry.local.isEmpty())
                entry.local = AttributeValue(attributes, u"value");
        }
    }
    return topics;
}
