#pragma once

#include <OrvelCommon/KTWndT.h>
#include <OrvelUI/dock/DockArea.h>

#include <memory>

namespace GAX::Dock
{

/// What a floating frame and a flyout have in common: a window outside the main frame that is filled by a field, which
/// it owns. Like every frame it deletes itself when its window ends.
class ORVELUI_API FieldFrame : public KTWndT<CMiniFrameWnd>
{
public:
    ~FieldFrame() override;

    Field* GetField() const { return m_pField.get(); }
    /// Moves the frame, if need be, so that the user can take hold of it on a monitor.
    void EnsureOnScreen();

protected:
    /// Takes ownership of the field.
    explicit FieldFrame(Field* pField);

    /// After false the object is gone.
    bool CreateWithField(LPCWSTR pszTitle, DWORD dwStyle, CRect rectClient);
    static void AdjustRectForStyle(CRect& rect, DWORD dwStyle);
    void SizeField(int cx, int cy);
    /// The last shed of the field, or null.
    Shed* FindShed() const;

    /// On the caption, sends every pane back to its docked place.
    void OnNcLButtonDblClk(UINT nHitTest, CPoint point);
    /// Hides the floating panes. The frame stays, so that they have a place to come back to.
    void OnClose();
    BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint point);
    BOOL OnEraseBkgnd(CDC*) { return TRUE; }

    DECLARE_MESSAGE_MAP()

private:
    std::unique_ptr<Field> m_pField;
};

/// The window of floating panes. It has a sizing border but no caption: the band of its shed is the handle. A derived
/// frame that reports a caption can be dragged and docked by that too.
class ORVELUI_API Frame : public FieldFrame
{
public:
    static constexpr DWORD FRAME_STYLE = WS_POPUP | WS_CLIPCHILDREN | MFS_THICKFRAME | MFS_BLOCKSYSMENU;

    explicit Frame(Farm& farm);

    using FieldFrame::Create;
    /// Makes the window, hidden, for a client rectangle on the screen. After FALSE the object is gone.
    BOOL Create(const CRect& rect);

    /// Turns a client rectangle into a window rectangle.
    static void AdjustWindowRect(CRect& rect);
    /// What the borders of the two sides take together.
    static int GetTotalFrameSizeX();
    static int GetTotalFrameSizeY();

protected:
    void OnSize(UINT nType, int cx, int cy);
    void OnGetMinMaxInfo(MINMAXINFO* pInfo);
    BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    LRESULT OnEnterSizeMove(WPARAM wParam, LPARAM lParam);
    LRESULT OnExitSizeMove(WPARAM wParam, LPARAM lParam);
    void OnNcLButtonDown(UINT nHitTest, CPoint point);
    void OnNcLButtonDblClk(UINT nHitTest, CPoint point);
    void OnMouseMove(UINT nFlags, CPoint point);
    void OnLButtonUp(UINT nFlags, CPoint point);

    DECLARE_MESSAGE_MAP()

private:
    Pane* FindFrontPane() const;
    /// The cursor for a border that cannot size the frame as it usually does, or null.
    LPCWSTR RestrictedCursor(UINT nHitTest) const;

    CPoint m_ptAnchor; ///< Where the caption was pressed, on the screen.
    bool m_bDragPending = false;
};

} // namespace GAX::Dock
