/*
 * Times the emptying and refilling of a context bar with thirty items against destroying and
 * creating thirty system controls. Fill and SystemControl both choose the kind from n % kKinds, so
 * a change to the mix has to be made in both. The bar and the controls live in one frame, and
 * every timed call clears away what the call before it left.
 */
#include "Benchmark.h"

#include <OrvelCommon/KTGuiFont.h>
#include <OrvelFramework/CommonControls.h>
#include <OrvelFramework/Controls.h>
#include <OrvelFramework/FrameWnd.h>
#include <OrvelUI/toolbars/context/GAXContextBarItems.h>

#include <memory>
#include <vector>

namespace
{
constexpr int kItems = 30;
constexpr int kKinds = 5;
constexpr int kFirstID = 2000;

/// The same mix on both sides: a label, a check box, a list, an edit and a slider, six times over.
void Fill(GAXContextBar& bar)
{
    // Removal is part of the timed work. Only the first call finds the bar empty.
    bar.RemoveAllItems(false);
    for (int n = 0; n < kItems; ++n)
    {
        // Item 7 gets ID 2007 and, as 7 % 5 is 2, is a list.
        const int nID = kFirstID + n;
        switch (n % kKinds)
        {
        case 0:
            bar.AddItem(new GAXContextBarItemText(L"Width:", nID, false), -1);
            break;
        case 1:
            bar.AddItem(new GAXContextBarItemCheckBox(L"Fill", nID, -1), -1);
            break;
        case 2:
            bar.AddItem(new GAXContextBarItemCombo(nID, 80), -1);
            break;
        case 3:
            bar.AddItem(new GAXContextBarItemEdit(nID, 50, 0, 100, 0, 0, 0), -1);
            break;
        default:
            bar.AddItem(new GAXContextBarItemSlider(nID, 100), -1);
            break;
        }
    }
    // Layout and showing come once, after all thirty items are in.
    bar.UpdateItemLayout();
    bar.ShowItems();
}

std::unique_ptr<CWnd> SystemControl(int n, CWnd* pParent)
{
    // Controls are 60 wide but only 20 apart, so they overlap; the last one ends at 640, inside
    // the frame's 1200.
    const CRect rc(n * 20, 2, n * 20 + 60, 24);
    const UINT nID = static_cast<UINT>(kFirstID + n);
    switch (n % kKinds)
    {
    case 0: {
        auto pLabel = std::make_unique<CStatic>();
        pLabel->Create(L"Width:", WS_CHILD | WS_VISIBLE, rc, pParent, nID);
        return pLabel;
    }
    case 1: {
        auto pCheck = std::make_unique<CButton>();
        pCheck->Create(L"Fill", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX, rc, pParent, nID);
        return pCheck;
    }
    case 2: {
        auto pList = std::make_unique<CComboBox>();
        // The height of a drop-down list's window includes the opened list, hence 100 and not the
        // row's 22.
        pList->Create(WS_CHILD | WS_VISIBLE | WS_TABSTOP | CBS_DROPDOWNLIST, CRect(rc.TopLeft(), CSize(80, 100)),
                      pParent, nID);
        return pList;
    }
    case 3: {
        auto pEdit = std::make_unique<CEdit>();
        pEdit->Create(WS_CHILD | WS_VISIBLE | WS_TABSTOP | ES_CENTER, rc, pParent, nID);
        return pEdit;
    }
    default: {
        auto pSlider = std::make_unique<CSliderCtrl>();
        pSlider->Create(WS_CHILD | WS_VISIBLE | WS_TABSTOP | TBS_NOTICKS, rc, pParent, nID);
        return pSlider;
    }
    }
}

const Benchmark contextSwitch("context-switch", 2.0, [] {
    // On the heap because a CFrameWnd deletes itself once its window is destroyed. The
    // DestroyWindow at the end therefore also frees it, and pFrame must not be used after that.
    auto* pFrame = new CFrameWnd;
    pFrame->Create(nullptr, L"Context", WS_OVERLAPPEDWINDOW | WS_VISIBLE);
    pFrame->MoveWindow(CRect(0, 0, 1200, 200));
    pFrame->EnableDocking(CBRS_ALIGN_ANY);
    GAXContextBar bar;
    bar.Create(0xE950, L"Context", pFrame, CSize(1100, 30), TRUE, FALSE, FALSE, WS_CHILD | WS_VISIBLE | CBRS_TOP);
    pFrame->DockControlBar(&bar);
    pFrame->RecalcLayout();

    std::vector<std::unique_ptr<CWnd>> controls;
    CWnd* pHost = pFrame;
    const Medians medians = Compare([&] { Fill(bar); },
                                    [&] {
                                        // Destroys the previous call's controls along with their
                                        // windows, to match the removal in Fill.
                                        controls.clear();
                                        for (int n = 0; n < kItems; ++n)
                                        {
                                            controls.push_back(SystemControl(n, pHost));
                                            controls.back()->SetFont(KTGuiFont::Instance());
                                        }
                                    });
    // The controls and the bar go before their parent, so that no object here is left with a
    // window the frame has already destroyed.
    controls.clear();
    bar.DestroyWindow();
    pFrame->DestroyWindow();
    return medians;
});
} // namespace
