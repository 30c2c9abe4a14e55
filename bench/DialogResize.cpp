// One resize of a dialog with anchored controls, against moving the same controls in a bare batch. Both sides use
// one dialog, because two that are alike differ by as much as 40 per cent with their order on the screen.

#include "Benchmark.h"

#include <OrvelUI/foundation/GAXResizeDlg.h>

namespace
{
constexpr int kColumns = 10;
constexpr int kControls = 100;
constexpr int kFirstID = 100;
constexpr CSize kCell(40, 24);
constexpr CSize kSmall(480, 320);
constexpr CSize kGrowth(30, 20);

CRect CellOf(int nControl)
{
    return {CPoint(nControl % kColumns * kCell.cx, nControl / kColumns * kCell.cy), kCell};
}

class ButtonGrid : public GAXResizeDlg
{
public:
    ButtonGrid() : GAXResizeDlg(0u)
    {
        // The header is followed by an empty menu, class and title.
        alignas(DWORD) static constexpr struct
        {
            DLGTEMPLATE header{.style = WS_POPUP | WS_THICKFRAME | WS_VISIBLE};
            WORD names[3]{};
        } s_template;

        CreateIndirect(&s_template.header);
        Resize(kSmall);
        m_firstSize = GetClientRect().Size();
        RzInit(this, false);
        for (int i = 0; i < kControls; ++i)
        {
            m_buttons[i].Create(L"Button", WS_VISIBLE, CellOf(i), this, kFirstID + i);
            RzAddControl(kFirstID + i, RZ_MOVE);
        }
    }

    Work Growing(bool bAnchored)
    {
        const auto prepare = [this, bAnchored] {
            m_bAnchored = bAnchored;
            Resize(kSmall);
            RedrawWindow(nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
        };
        return {prepare, [this] { Resize(kSmall + kGrowth); }};
    }

private:
    void Resize(CSize size) { MoveWindow(CRect(CPoint(), size)); }

    void OnSize(UINT nType, int cx, int cy)
    {
        if (m_bAnchored)
            return GAXResizeDlg::OnSize(nType, cx, cy);

        HDWP hBatch = ::BeginDeferWindowPos(kControls);
        for (int i = 0; i < kControls; ++i)
        {
            const CRect rc = CellOf(i) + (CSize(cx, cy) - m_firstSize);
            hBatch = ::DeferWindowPos(hBatch, m_buttons[i], nullptr, rc.left, rc.top, rc.Width(), rc.Height(),
                                      SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOCOPYBITS);
        }
        ::EndDeferWindowPos(hBatch);
    }

    CButton m_buttons[kControls];
    CSize m_firstSize;
    bool m_bAnchored = true;

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(ButtonGrid, GAXResizeDlg)
    ON_WM_SIZE()
END_MESSAGE_MAP()

const Benchmark dialogResize("dialog-resize", 1.25, [] {
    ButtonGrid dialog;
    return Compare(dialog.Growing(true), dialog.Growing(false));
});
} // namespace
