// One resize of a dialog with anchored controls, against one whose procedure moves the same controls in a bare batch.

#include "Benchmark.h"

#include <OrvelUI/foundation/GAXResizeDlg.h>

#include <OrvelFramework/WindowQueries.h>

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

void CreateWithControls(CDialog& dialog)
{
    // The header is followed by an empty menu, class and title.
    alignas(DWORD) static constexpr struct
    {
        DLGTEMPLATE header{.style = WS_POPUP | WS_THICKFRAME | WS_VISIBLE};
        WORD names[3]{};
    } s_template;

    dialog.CreateIndirect(&s_template.header);
    dialog.MoveWindow(CRect(CPoint(), kSmall));
    for (int i = 0; i < kControls; ++i)
    {
        const CRect rc = CellOf(i);
        ::CreateWindow(WC_BUTTON, L"Button", WS_CHILD | WS_VISIBLE, rc.left, rc.top, rc.Width(), rc.Height(), dialog,
                       reinterpret_cast<HMENU>(INT_PTR{kFirstID + i}), nullptr, nullptr);
    }
}

class BareDialog : public CDialog
{
public:
    void KeepControlsToCorner()
    {
        m_controls = ChildrenOf(m_hWnd);
        m_firstSize = GetClientRect().Size();
    }

private:
    void OnSize(UINT, int cx, int cy)
    {
        HDWP hBatch = ::BeginDeferWindowPos(kControls);
        for (int i = 0; i < std::ssize(m_controls); ++i)
        {
            const CRect rc = CellOf(i) + (CSize(cx, cy) - m_firstSize);
            hBatch = ::DeferWindowPos(hBatch, m_controls[i], nullptr, rc.left, rc.top, rc.Width(), rc.Height(),
                                      SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOCOPYBITS);
        }
        ::EndDeferWindowPos(hBatch);
    }

    std::vector<HWND> m_controls;
    CSize m_firstSize;

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(BareDialog, CDialog)
    ON_WM_SIZE()
END_MESSAGE_MAP()

/// The dialog's own window keeps its size, so that only the layout is timed.
auto Resizing(CDialog& dialog)
{
    return [&dialog, client = dialog.GetClientRect().Size(), bLarge = false]() mutable {
        const CSize size = (bLarge = !bLarge) ? client + kGrowth : client;
        dialog.SendMessage(WM_SIZE, SIZE_RESTORED, MAKELPARAM(size.cx, size.cy));
    };
}

const Benchmark dialogResize("dialog-resize", 1.25, [] {
    GAXResizeDlg anchored(0u);
    CreateWithControls(anchored);
    anchored.RzInit(&anchored, true);
    for (int i = 0; i < kControls; ++i)
        anchored.RzAddControl(kFirstID + i, RZ_MOVE);

    BareDialog bare;
    CreateWithControls(bare);
    bare.KeepControlsToCorner();
    bare.SetWindowPos(nullptr, kSmall.cx, 0, 0, 0, SWP_NOSIZE | SWP_NOZORDER);

    return Compare(Resizing(anchored), Resizing(bare));
});
} // namespace
