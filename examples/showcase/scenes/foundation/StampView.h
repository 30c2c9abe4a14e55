#pragma once

#include <OrvelUI/foundation/GAXCmdTarget.h>

#include <OrvelFramework/Wnd.h>

namespace Showcase
{
struct Stamp
{
    static constexpr int kFewestPoints = 8;
    static constexpr int kMostPoints = 60;
    static constexpr int kSmallestPercent = 30;
    static constexpr int kLargestPercent = 95;

    CString strCaption = L"Approved";
    CString strNotes;
    int nPercent = 70; ///< Of the view.
    int nPoints = 28;
    int nInk = 0;
    bool bRing = true;
};

/// Shows the stamp. It observes the panel's commands, though neither knows the other's class.
class StampView : public CWnd, public GAXCmdTarget
{
public:
    explicit StampView(Stamp& stamp) : m_stamp(stamp) {}

private:
    void OnPaint();
    void OnApply(CObject* pSender);
    void OnUpdateApply(CObject* pSender, CCmdUI* pCmdUI);
    void OnSizeSlider(CObject* pSender, UINT nSBCode, UINT nPos, CScrollBar* pSlider);

    Stamp& m_stamp;

    DECLARE_MESSAGE_MAP()
};
} // namespace Showcase
