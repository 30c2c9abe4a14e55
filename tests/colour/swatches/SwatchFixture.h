#pragma once

#include <support/Support.h>

#include <OrvelUI/colour/swatches/GAXColourSwatchWnd.h>

#include <functional>

namespace SwatchTests
{
constexpr UINT kSwatchId = 77;

/// The parent that a swatch window reports to. `onCommand` runs inside each notification, as a host's handler does.
class Form : public CWnd
{
public:
    explicit Form(HWND hHost)
    {
        Create(AfxRegisterWndClass(0, ::LoadCursor(nullptr, IDC_ARROW), ::GetSysColorBrush(COLOR_BTNFACE)), L"",
               WS_VISIBLE | WS_CHILD, ClientRectOf(hHost), FromHandle(hHost), 1);
    }

    std::function<BOOL(int nCode)> onCommand;

private:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override
    {
        if (LOWORD(wParam) == kSwatchId && onCommand)
            return onCommand(HIWORD(wParam));
        return CWnd::OnCommand(wParam, lParam);
    }
};

/// A cell that counts how many of its kind are alive, so that tests see who deleted what.
class CountedCell : public GAXColourSwatchCell
{
public:
    explicit CountedCell(COLORREF colour = RGB(10, 20, 30)) : GAXColourSwatchCell(colour) { ++alive; }
    ~CountedCell() override { --alive; }
    static inline int alive = 0;
};

class SwatchTest : public UiTest
{
protected:
    HostWindow host;
    Form form{host};
    MessageLog log{form};

    /// Codes of the swatch window's notifications, in the order the parent got them.
    std::vector<int> Codes() const
    {
        std::vector<int> codes;
        for (const Notice& notice : log.Commands())
            if (notice.nID == kSwatchId)
                codes.push_back(notice.nCode);
        return codes;
    }

    /// A palette of `n` cells of 16 by 16 pixels with 2-pixel gaps, in a window of that size.
    void MakePalette(GAXColourSwatchWnd& palette, int n, CRect rc)
    {
        ASSERT_TRUE(palette.Create(
            &form, rc, GAXColourSwatchWnd::tagCreateAppearance{0, GAXSwatchWnd::RegularLook, 16, 16}, kSwatchId));
        for (int i = 0; i < n; ++i)
            palette.AddCell(-1, new GAXColourSwatchCell(RGB(i % 256, (i / 256) % 256, 128)));
        user.Settle();
    }

    /// The screen point at the centre of the cell's painted place.
    CPoint CentreOf(GAXSwatchWnd& wnd, long lIndex)
    {
        const CRect rc = wnd.AreaFromCell(wnd.CellFromIndex(lIndex));
        CPoint pt = rc.CenterPoint();
        wnd.ClientToScreen(&pt);
        return pt;
    }
};
} // namespace SwatchTests
