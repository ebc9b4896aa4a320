// The help a compiled help file shows on Windows: the system's HTML Help viewer, whose contents
// are a tree control of its window.
#include "helpshown.h"

#include "helptopic.h"

#include <QTest>

#include <windows.h>
#include <commctrl.h>
#include <htmlhelp.h>

namespace {

HWND contentsTree()
{
    const HWND viewer = FindWindowW(L"HH Parent", nullptr);
    if (!viewer)
        return nullptr;
    HWND tree = nullptr;
    EnumChildWindows(
        viewer,
        [](HWND child, LPARAM found) -> BOOL {
            wchar_t name[32] = {};
            if (GetClassNameW(child, name, 32) > 0 && wcscmp(name, WC_TREEVIEWW) == 0) {
                *reinterpret_cast<HWND *>(found) = child;
                return FALSE;
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&tree));
    return tree;
}

QString firstItemOf(HWND tree)
{
    wchar_t text[256] = {};
    TVITEMW item = {};
    item.mask = TVIF_TEXT;
    item.hItem = reinterpret_cast<HTREEITEM>(SendMessageW(tree, TVM_GETNEXTITEM, TVGN_ROOT, 0));
    item.pszText = text;
    item.cchTextMax = 256;
    if (!item.hItem || !SendMessageW(tree, TVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&item)))
        return {};
    return QString::fromWCharArray(text);
}

} // namespace

QString FirstTopicShown(const QString &chmFile)
{
    const QString address = HelpTopicAddress(chmFile);
    HtmlHelpW(nullptr, reinterpret_cast<const wchar_t *>(address.utf16()), HH_DISPLAY_TOPIC, 0);
    QString shown;
    const bool listed = QTest::qWaitFor([&shown] {
        const HWND tree = contentsTree();
        shown = tree ? firstItemOf(tree) : QString();
        return !shown.isEmpty();
    });
    HtmlHelpW(nullptr, nullptr, HH_CLOSE_ALL, 0);
    // The next file would otherwise be looked for in this one's window.
    const bool closed = QTest::qWaitFor([] { return FindWindowW(L"HH Parent", nullptr) == nullptr; });
    return listed && closed ? shown : QString();
}
