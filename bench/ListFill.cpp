#include "Benchmark.h"

#include <OrvelCommon/KTGuiFont.h>
#include <OrvelCommon/KTUnit.h>
#include <OrvelFramework/ListCtrl.h>
#include <OrvelUI/lists/grids/GAXInPlaceListCtrl.h>

#include <array>
#include <vector>

namespace
{
constexpr int kRows = 5000;
constexpr int kColumns = 8;
constexpr int kColumnWidth = 90;
const CRect kPlace(0, 0, kColumns* kColumnWidth, 400);

/// A parent that hands measuring and drawing back to the list, as a dialog does.
struct Form : CWnd
{
    explicit Form(HWND hHost)
    {
        Create(AfxRegisterWndClass(0, ::LoadCursor(nullptr, IDC_ARROW), ::GetSysColorBrush(COLOR_BTNFACE)), L"",
               WS_VISIBLE, CRect(0, 0, 1000, 900), FromHandle(hHost), 1);
    }
};

/// A measurement in each cell but the first, which names the row.
KTUnit ValueOf(int nRow, int nColumn)
{
    KTUnit value(nRow * 0.25 + nColumn, KTUnit::Millimetres);
    value.Convert(KTUnit::Internal);
    return value;
}

void AddColumns(CListCtrl& list)
{
    for (int nColumn = 0; nColumn < kColumns; ++nColumn)
        list.InsertColumn(nColumn, L"Column", LVCFMT_LEFT, kColumnWidth);
}

const Benchmark listFill("list-fill", 2.0, [] {
    const HostWindow host(1000, 900);
    Form form(host);

    // The system's list gets the texts that the in-place list shows.
    std::vector<std::array<CString, kColumns>> texts(kRows);
    for (int nRow = 0; nRow < kRows; ++nRow)
    {
        texts[nRow][0].Format(L"Row %d", nRow);
        for (int nColumn = 1; nColumn < kColumns; ++nColumn)
            ValueOf(nRow, nColumn).Format(texts[nRow][nColumn], KTUnit::Millimetres);
    }

    // Each list is filled hidden and then shown, as a host fills a list before its dialog appears: a shown list view
    // repaints at every insertion.
    GAXInPlaceListCtrl inPlace;
    CListCtrl system;
    const auto makeInPlace = [&] {
        inPlace.DestroyWindow();
        inPlace.Create(WS_CHILD, kPlace, &form, 2);
        inPlace.SetFont(KTGuiFont::Instance());
        inPlace.SetUnitType(KTUnit::Millimetres);
        inPlace.SetRowHeight(18);
        AddColumns(inPlace);
    };
    const auto makeSystem = [&] {
        system.DestroyWindow();
        system.Create(WS_CHILD | LVS_REPORT, kPlace + CPoint(0, 420), &form, 3);
        system.SetFont(KTGuiFont::Instance());
        AddColumns(system);
    };
    const auto fillInPlace = [&] {
        for (int nRow = 0; nRow < kRows; ++nRow)
        {
            inPlace.InsertItem(nRow, texts[nRow][0], 0);
            for (int nColumn = 1; nColumn < kColumns; ++nColumn)
                inPlace.SetItemValue(nRow, nColumn, ValueOf(nRow, nColumn));
        }
        inPlace.ShowWindow(SW_SHOW);
        inPlace.UpdateWindow();
    };
    const auto fillSystem = [&] {
        for (int nRow = 0; nRow < kRows; ++nRow)
        {
            system.InsertItem(nRow, texts[nRow][0], 0);
            for (int nColumn = 1; nColumn < kColumns; ++nColumn)
                system.SetItemText(nRow, nColumn, texts[nRow][nColumn]);
        }
        system.ShowWindow(SW_SHOW);
        system.UpdateWindow();
    };
    return Compare({makeInPlace, fillInPlace}, {makeSystem, fillSystem});
});
} // namespace
