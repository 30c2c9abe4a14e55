/*
 * Times selecting a tab in another row and repainting, against the system's multi-line tab
 * control. Both controls get the same forty titles, and each is sized from its own widest tab, so
 * the tabs must be inserted, and the system control's font set, before anything is measured. Then
 * each side walks through the same sequence from InAnotherRow with a counter of its own.
 */
#include "Benchmark.h"

#include <OrvelCommon/KTGuiFont.h>
#include <OrvelUI/bars/tabs/GAXTabCtrl.h>

#include <commctrl.h>

#include <algorithm>

namespace
{
constexpr int kTabs = 40;
constexpr int kRows = 5;
constexpr int kHeight = 300;

CString Title(int n)
{
    CString strTitle;
    // Numbers start at 10, so all forty titles, up to Page 49, have the same length.
    strTitle.Format(L"Page %d", 10 + n);
    return strTitle;
}

/// The tab `nStep` rows away from the selected one, so that each selection brings another row down.
int InAnotherRow(int nStep)
{
    // With eight tabs to a row, step 1 gives tab 9, step 2 tab 18, and step 5 tab 5, back in the
    // first row. Forty steps visit each tab once before the sequence repeats.
    return nStep * (kTabs / kRows) % kTabs + nStep % (kTabs / kRows);
}

const Benchmark tabSelect("tab-select", 1.5, [] {
    const HostWindow host(1000, 700);
    CWnd* pParent = CWnd::FromHandle(host);

    GAXTabCtrl tabs;
    tabs.Create(pParent, CRect(0, 0, 100, kHeight), WS_CHILD | WS_VISIBLE, 1);
    tabs.SetAppearance(GAXTabCtrl::Appearance3D);
    for (int n = 0; n < kTabs; ++n)
        tabs.AddTab(n, n, Title(n), TRUE, 0, 0, CSize(), nullptr, n == 0, TRUE);
    long lWidest = 0;
    for (int n = 0; n < kTabs; ++n)
        lWidest = std::max(lWidest, tabs.TabFromIndex(n)->lWidth);
    tabs.MoveWindow(0, 0, (kTabs / kRows) * lWidest + 4, kHeight);

    const HWND hSystem =
        ::CreateWindowExW(0, WC_TABCONTROLW, L"", WS_CHILD | WS_VISIBLE | TCS_MULTILINE, 0, kHeight + 10, 100, kHeight,
                          host, reinterpret_cast<HMENU>(2), nullptr, nullptr);
    ::SendMessage(hSystem, WM_SETFONT, reinterpret_cast<WPARAM>(KTGuiFont::Instance()->m_hObject), TRUE);
    for (int n = 0; n < kTabs; ++n)
    {
        CString strTitle = Title(n);
        TCITEMW item{TCIF_TEXT};
        // The control copies the text on insertion, so the string need only live for this turn of
        // the loop.
        item.pszText = strTitle.GetBuffer();
        TabCtrl_InsertItem(hSystem, n, &item);
    }
    // Rows are stretched to the width, so the tabs are measured in one row first.
    ::MoveWindow(hSystem, 0, kHeight + 10, 10000, kHeight, TRUE);
    int nWidest = 0;
    for (int n = 0; n < kTabs; ++n)
    {
        RECT rcItem{};
        TabCtrl_GetItemRect(hSystem, n, &rcItem);
        nWidest = std::max(nWidest, static_cast<int>(rcItem.right - rcItem.left));
    }
    ::MoveWindow(hSystem, 0, kHeight + 10, (kTabs / kRows) * nWidest + 6, kHeight, TRUE);

    int nOurs = 0, nTheirs = 0;
    return Compare(
        [&] {
            tabs.SetCurrentSelection(InAnotherRow(++nOurs));
            tabs.UpdateWindow();
            ::GdiFlush();
        },
        [&] {
            TabCtrl_SetCurSel(hSystem, InAnotherRow(++nTheirs));
            ::UpdateWindow(hSystem);
            ::GdiFlush();
        });
});
} // namespace
