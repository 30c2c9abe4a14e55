#pragma once

#include <OrvelUI/Export.h>

#include <OrvelCommon/KTBitmap.h>
#include <OrvelFramework/Controls.h>

#include <vector>

/// How a control follows its window: at most one flag of each group, of which the lowest counts. The control's position
/// or extent changes by the whole, a half, a third or two thirds of the change of the client area.
enum RzFlags : int
{
    RZ_MOVE_X = 0x1,
    RZ_MOVE_X_HALF = 0x2,
    RZ_MOVE_X_THIRD = 0x4,
    RZ_MOVE_X_TWO_THIRDS = 0x8,

    RZ_MOVE_Y = 0x10,
    RZ_MOVE_Y_HALF = 0x20,
    RZ_MOVE_Y_THIRD = 0x40,
    RZ_MOVE_Y_TWO_THIRDS = 0x80,

    RZ_SIZE_X = 0x100,
    RZ_SIZE_X_HALF = 0x200,
    RZ_SIZE_X_THIRD = 0x400,
    RZ_SIZE_X_TWO_THIRDS = 0x800,

    RZ_SIZE_Y = 0x1000,
    RZ_SIZE_Y_HALF = 0x2000,
    RZ_SIZE_Y_THIRD = 0x4000,
    RZ_SIZE_Y_TWO_THIRDS = 0x8000,

    RZ_MOVE = RZ_MOVE_X | RZ_MOVE_Y, ///< Keeps to the bottom right corner.
    RZ_SIZE = RZ_SIZE_X | RZ_SIZE_Y, ///< Stretches both ways.
};

/// A size grip that shows an image on the skin's dialog background; without an image, the system's grip.
class ORVELUI_API CMyScrollBar : public CScrollBar
{
public:
    void SetBitmap(Kernel::CPtr<KTBitmap> pImage) { m_pImage = std::move(pImage); }

protected:
    void OnPaint();

    DECLARE_MESSAGE_MAP()

private:
    Kernel::CPtr<KTBitmap> m_pImage;
};

/// A mix-in that makes a dialog or a property sheet resizable. Call RzInit once the controls exist and register them;
/// then pass WM_SIZE to RzManageCtrl and WM_GETMINMAXINFO to RzMinMaxInfo. GAXResizeDlg does the passing.
class ORVELUI_API GAXResizeDlgUtils
{
public:
    static constexpr UINT kGripID = 1000;

    virtual ~GAXResizeDlgUtils() = default;

    /// The window's present size becomes its least.
    void RzInit(CWnd* pWnd, bool bSizeGrip);

    /// Anchors the child with this identifier, if there is one, and whichever child has the identifier later.
    void RzAddControl(UINT nID, int nFlags);
    /// Anchors a window where it is now. Remove an object before deleting it; a temporary one needs no such care.
    void RzAddControl(CWnd* pCtrl, int nFlags);
    /// The same from a rectangle in screen coordinates. The object need not have its window yet.
    void RzAddControl(CWnd* pCtrl, const CRect& rcScreen, int nFlags);
    /// On an axis whose threshold is not 0, RZ_SIZE holds only while the client extent less the anchor's offset is at
    /// most the threshold, and RZ_MOVE only beyond that. Otherwise the next flag of the group counts.
    void RzAddControl(CWnd* pCtrl, const CPoint& threshold, int nFlags);
    /// Anchors a control anew, after the dialog has moved it. Flags of 0 keep those that it had.
    void RzUpdateControl(UINT nID, int nFlags = 0);
    void RzRemoveControl(UINT nID);
    void RzRemoveControl(CWnd* pCtrl);

    /// Lays the grip and the controls out for a client size.
    void RzManageCtrl(int cx, int cy);
    void RzMinMaxInfo(MINMAXINFO* pInfo);

    /// Moves the window to the rectangle. An empty one is first made the window's own, grown by these fractions of its
    /// size; if both are 0 nothing happens.
    void RzLoadPosition(CRect& rc, double dGrowX = 0, double dGrowY = 0);
    CRect RzSavePosition();

    /// The grip's image, or null.
    void SetBitmap(Kernel::CPtr<KTBitmap> pImage) { m_grip.SetBitmap(std::move(pImage)); }

private:
    /// A control's anchoring along one axis. The offsets are from the anchor lines, or plain values without a rule.
    struct Axis
    {
        int nMoveRules;
        int nSizeRules;
        int nStartOffset;
        int nLengthOffset;
        int nThreshold;

        static Axis Measure(int nFlags, int nClient, int nStart, int nLength, int nThreshold);
        int Start(int nClient) const;
        int Length(int nClient) const;
    };

    struct CtrlPosInfo
    {
        int nFlags = 0;
        Axis x{};
        Axis y{};
        UINT nID = 0;
        CWnd* pCtrl = nullptr; ///< Null for a temporary object, and for a control known by its identifier.
        HWND hCtrl = nullptr;  ///< For those two. With an identifier, the window that had it last.
    };

    void Add(CWnd* pCtrl, const CRect& rcScreen, CPoint threshold, int nFlags);
    void Anchor(CtrlPosInfo& info, CRect rcScreen, CPoint threshold, int nFlags) const;
    HWND WindowOf(CtrlPosInfo& info) const;

    CWnd* m_pResized = nullptr;
    CSize m_leastSize;
    CMyScrollBar m_grip;
    std::vector<CtrlPosInfo> m_anchored;
};
