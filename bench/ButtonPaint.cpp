/*
 * Times the repainting of thirty flat buttons with an image and text against thirty system buttons
 * with the same text. Both sets are children of one host window, in slots that follow on from each
 * other, and Repaint draws either set.
 */
#include "Benchmark.h"

#include <OrvelCommon/KTGuiFont.h>
#include <OrvelFramework/Controls.h>
#include <OrvelUI/controls/buttons/GAXFlatButton.h>

#include <array>

namespace
{
constexpr int kButtons = 30;
constexpr int kColumns = 6;
constexpr CSize kButtonSize(100, 26);
constexpr CSize kImageSize(16, 16);

// Slots fill row by row: slot 8 is column 2 of row 1, at (200, 26). The system buttons start at
// slot 30, which is row 5, at y = 130.
CRect Slot(int n)
{
    return {CPoint(n % kColumns * kButtonSize.cx, n / kColumns * kButtonSize.cy), kButtonSize};
}

template <class Buttons>
void Repaint(Buttons& buttons)
{
    for (CWnd& button : buttons)
        button.RedrawWindow();
    ::GdiFlush();
}

const Benchmark buttonPaint("button-paint", 1.5, [] {
    const HostWindow host;
    CWnd* pParent = CWnd::FromHandle(host);
    // Declared before the buttons so that it outlives them, since they are given its address.
    CImageList images;
    images.Create(kImageSize.cx, kImageSize.cy, ILC_COLOR32 | ILC_MASK, 1, 0);
    images.Add(::LoadIcon(nullptr, IDI_INFORMATION));

    std::array<GAXFlatButton, kButtons> flatButtons;
    std::array<CButton, kButtons> systemButtons;
    for (int n = 0; n < kButtons; ++n)
    {
        flatButtons[n].Create(L"Properties", Slot(n), pParent, n + 1,
                              GAXFlatButton::StyleImage | GAXFlatButton::StyleText, WS_VISIBLE);
        flatButtons[n].SetImageInfo(&images, kImageSize);
        systemButtons[n].Create(L"Properties", WS_VISIBLE, Slot(kButtons + n), pParent, kButtons + n + 1);
        systemButtons[n].SetFont(KTGuiFont::Instance());
    }
    return Compare([&] { Repaint(flatButtons); }, [&] { Repaint(systemButtons); });
});
} // namespace
