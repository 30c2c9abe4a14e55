#pragma once

#include <OrvelUI/dock/DockArea.h>

#include <memory>

namespace GAX::Dock
{

/// The window that holds one tree of paddocks and sheds: a strip along an edge of the main frame, or the whole of a
/// floating frame or a flyout. An edge field has a splitter on its inner side, which sizes it, with a gripper, which
/// minimises it. Its "height" is its thickness, whichever way it runs.
class ORVELUI_API Field : public CWnd, public DragTarget
{
public:
    enum FieldType : int
    {
        Fixed = 0,
        Floating = 1,
        Flying = 2
    };

    ~Field() override;

    using CWnd::Create;
    bool Create(CWnd& parent, FieldEdge edge);

    Farm* GetFarm() const { return m_pFarm; }
    Paddock* GetRootPaddock() const { return m_pRoot.get(); }
    /// Gives the field a new, empty root. The old one is deleted, or else becomes the caller's.
    void ClearPaddock(bool bDelete);

    bool IsFloating() const { return m_type == Floating; }
    bool IsFlying() const { return m_type == Flying; }
    FieldEdge GetEdge() const { return m_edge; }
    void SetEdge(FieldEdge edge) { m_edge = edge; }
    bool IsVert() const { return m_edge == EdgeLeft || m_edge == EdgeRight; }
    bool IsHorz() const { return m_edge == EdgeTop || m_edge == EdgeBottom; }

    /// Nothing can be dragged out of a locked field, or dropped into it.
    bool IsLocked() const { return m_bLocked; }
    void SetLocked(bool bLocked) { m_bLocked = bLocked; }
    /// A disabled field does not fly out.
    bool IsEnabled() const { return m_bEnabled; }
    void SetEnabled(bool bEnabled) { m_bEnabled = bEnabled; }

    /// The caption of a floating field's frame. Each layout pass collects it afresh.
    const CString& GetTitleString() const { return m_strTitle; }
    void SetTitleString(const wchar_t* pszTitle) { m_strTitle = pszTitle; }

    Shed* GetActiveShed() const { return m_pActiveShed; }
    /// Tells the front panes of the old and the new shed, and makes the new one the farm's active shed too.
    void SetActiveShed(Shed* pShed);

    // ---- Size

    /// Lays out the tree. True when an edge field has become occupied or empty, so that the frame needs a new layout.
    bool UpdateLayout();
    /// The room that the field takes: none while it has nothing to show.
    int GetHeight() const { return m_bOccupied || m_bForceShow ? m_nHeight : 0; }
    void SetHeight(int nHeight, bool bRecalcLayout);
    /// The height to restore when there is none from before.
    void SetStdHeight(int nHeight) { m_nStdHeight = nHeight; }
    /// Keeps the field's strip although it is empty, as it is while its content has flown out.
    void ForceShow(bool bForce) { m_bForceShow = bForce; }

    CSize GetMinimumSize() const;
    CSize GetBestSize() const;
    CSize GetDreamSize() const;
    int GetMinimumGap() const { return kMinimumGap; }
    /// In client coordinates; empty for a field at no edge.
    CRect GetGripperRect() const;

    bool IsMinimize() const;
    void OnMinimize(bool bMinimised);
    /// Notes whether the field is open, for GetShowState.
    void SaveShowState() { m_bShowState = !IsMinimize(); }
    bool GetShowState() const { return m_bShowState; }

    // ---- Dropping: an empty edge field takes a drop along the frame's edge

    /// The point is on the screen.
    bool HitTestEdges(CPoint point, HitTestResult& result);
    void AcceptDrop(int nCode, DragSource& source) override;
    void GetDragRect(int nCode, const CSize& size, CRect& rect) override;

    bool GetProperties(IClassProperty* pNode) const;
    bool SetProperties(IClassProperty* pNode);

protected:
    void OnDestroy();
    void OnSize(UINT nType, int cx, int cy);
    LRESULT OnSizeParent(WPARAM wParam, LPARAM lParam);
    BOOL OnEraseBkgnd(CDC*) { return TRUE; }
    void OnPaint();
    LRESULT OnPrint(WPARAM wParam, LPARAM lParam);
    BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    void OnMouseMove(UINT nFlags, CPoint point);
    LRESULT OnMouseLeave(WPARAM wParam, LPARAM lParam);
    LRESULT OnMouseHover(WPARAM wParam, LPARAM lParam);
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnLButtonUp(UINT nFlags, CPoint point);
    void OnLButtonDblClk(UINT nFlags, CPoint point);

    DECLARE_MESSAGE_MAP()

private:
    friend class Farm;
    friend class FieldDragger;
    friend class Shed;

    static constexpr int kMinimumGap = 50;
    static constexpr int kDefaultHeight = 200;
    static constexpr int kDefaultStdHeight = 220;
    static constexpr int kNoSavedHeight = -1;

    Field(Farm& farm, FieldType type, int nHeight, CFrameWnd* pFrame);

    int GetSplitterLength() const;
    /// A drag of the splitter that leaves less shuts the field.
    int GetLeastOpenHeight() const { return 2 * GetSplitterLength(); }
    /// The height from before the field was minimised, which becomes the standard height if there is none.
    int ResolveSavedHeight();
    /// The field's place in the main frame's client area, were it at that edge and that thick.
    CRect GetStrip(FieldEdge edge, int nHeight) const;
    CRect GetSplitterRect() const;
    bool IsOnSplitter(CPoint point) const;
    CRect GetContentRect() const;
    void RecalcParentLayout();
    void TakeEdge(FieldEdge edge);
    void ReadHeights(const IClassProperty& node);

    void Paint(CDC& dc);
    void DrawPaddocks(CDC& dc);
    void SetGripperHot(bool bHot);
    void TrackMouse(DWORD dwFlags);
    /// Lets the user drag the splitter, which was pressed at that point.
    void TrackSplitter(CPoint point);
    void TrackPaddockSplitter(CPoint point);

    Farm* m_pFarm;
    CFrameWnd* m_pFrame; ///< The main frame for an edge field, else null.
    FieldType m_type;
    FieldEdge m_edge = EdgeNone;
    Shed* m_pActiveShed = nullptr;
    CString m_strTitle;
    int m_nHeight;
    int m_nSavedHeight = kNoSavedHeight;
    int m_nStdHeight = kDefaultStdHeight;
    bool m_bOccupied = true;
    bool m_bForceShow = false;
    bool m_bLocked = false;
    bool m_bEnabled = true;
    bool m_bShowState = true;
    bool m_bGripperPressed = false;
    bool m_bGripperHot = false;
    std::unique_ptr<Paddock> m_pRoot;
};

} // namespace GAX::Dock
