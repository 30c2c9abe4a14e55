#pragma once

#include <OrvelCommon/KTPadding.h>
#include <OrvelFramework/FrameWnd.h>
#include <OrvelUI/dock/DockArea.h>

#include <list>
#include <memory>
#include <vector>

class CImageList;
class CMenu;

namespace GAX::Dock
{

class DragDropper;
class FlyoutFrame;
class Frame;

/// The dock of one main frame: it owns the fields at the frame's edges, the renderer and the registered panes, and
/// knows the floating frames. A host derives from it to give sheds a menu or to supply classes of its own.
///
/// Call InitFields, AddFields for each edge, and RegisterPane for each pane; build a layout or load one; then call
/// UpdateLayout. The frame passes on its idle time and its layout:
///
///     void MainFrame::RecalcLayout(BOOL bNotify)
///     {
///         m_farm.DoRecalcLayout(m_rectBorder);
///         CFrameWnd::RecalcLayout(bNotify);
///     }
class ORVELUI_API Farm
{
public:
    /// The dock itself does not consult `bHostFlag`.
    Farm(CFrameWnd& mainFrame, bool bHostFlag, bool bUseMultiLineTab);
    Farm(const Farm&) = delete;
    Farm& operator=(const Farm&) = delete;
    virtual ~Farm();

    // ---- Setting up

    /// Starts from nothing, with a new renderer. The registered panes stay, in no shed.
    void InitFields();
    /// Makes the field of an edge, unless there is one. Layouts match their fields by the order of these calls.
    void AddFields(FieldEdge edge);
    /// The thickness of the fields that are added from now on.
    void SetFieldHeight(int nHeight);

    /// The icons of the tabs. The list stays the host's.
    void SetImageList(CImageList& list);
    CImageList* GetImageList() const { return m_pImageList; }
    const CSize& GetIconSize() const { return m_sizeIcon; }

    /// Takes ownership of the renderer.
    void SetCustomRenderer(Renderer* pRenderer);
    Renderer* GetRenderer() { return m_pRenderer.get(); }
    const Renderer* GetRenderer() const { return m_pRenderer.get(); }

    void SetIsScaleToScreenDPI(bool bScale) { m_bScaleToScreenDPI = bScale; }
    bool GetIsScaleToScreenDPI() const { return m_bScaleToScreenDPI; }
    /// Whether a minimised field flies out when the mouse rests anywhere on it, and not just on its gripper.
    void SetExpandOnFullBar(bool bExpand) { m_bExpandOnFullBar = bExpand; }
    bool IsExpandOnFullBar() const { return m_bExpandOnFullBar; }
    /// Whether docked panes of fixed size are sized like any other, as they are at first.
    void SetIgnoreFixedSize(bool bIgnore);
    bool IsIgnoreFixedSize() const { return m_bIgnoreFixedSize; }
    /// Which fields get the corners of the frame.
    bool IsVerticalFieldsOnTop() const { return m_bVerticalFieldsOnTop; }
    bool IsHorizontalFieldsOnTop() const { return !m_bVerticalFieldsOnTop; }
    virtual bool IsUseMultiLineTab() { return m_bUseMultiLineTab; }

    // ---- Panes

    /// Takes ownership of the pane.
    void RegisterPane(Pane& pane) { m_panes.push_back(&pane); }
    /// Hands the first pane with that identifier back to the caller; false when there is none.
    bool UnregisterPane(int nId);
    virtual Pane* PaneFromId(int nId);

    Shed* GetActiveShed() const { return m_pActiveShed; }
    /// Only stores; Field::SetActiveShed also tells the panes.
    void SetActiveShed(Shed* pShed) { m_pActiveShed = pShed; }

    // ---- Fields

    CFrameWnd* GetMainFrameWnd() const { return m_pMainFrame; }
    /// The field of an edge, or null.
    Field* GetField(FieldEdge edge);
    const Field* GetField(FieldEdge edge) const;
    /// The edge fields in the order in which they were added; null for an index out of range.
    Field* GetFixedField(int nIndex);

    /// A field without a window, for a frame, which owns it.
    Field* CreateFloatingField();
    Field* CreatePopupField();
    void RemoveFloatingField(Field& field);

    /// Shrinks an edge field to its splitter, or gives it back the thickness that it had.
    virtual void Minimize(Field* pField, bool bMinimise);
    /// A field with nothing to show counts as minimised.
    virtual bool IsMinimize(const Field* pField) const;

    // ---- Layout

    /// Works out the dock's rectangles, and gives the thickness by which the host shrinks its view at each side.
    void DoRecalcLayout(CRect& borders);
    /// Lays out every field. Changes to the tree, or to a pane's visibility, show only after this.
    void UpdateLayout();
    /// The thickness of the field at each side.
    CRect GetBorders() const;
    /// The part of the frame's client area that its bars leave, less the padding; the same without the fields.
    const CRect& GetRect() const { return m_rect; }
    CRect GetWorkspaceRect() const;
    const CRect& GetNonPaddedRect() const { return m_rectNonPadded; }
    /// Only the left and the right are used.
    virtual KTPaddingT<unsigned int> GetPadding() const { return {}; }

    // ---- The tree

    /// Visits the edge fields' trees, then the others'.
    void Traverse(Visitor& visitor);
    /// Has a Validator check the whole tree.
    void Validate();
    /// Removes the sheds, paddocks and floating frames that have become empty.
    void CleanUp();
    /// Empties every field. The panes stay registered, hidden and with the sizes that they were constructed with.
    void DestroyAll();
    /// Gives the visible panes their idle time.
    void OnIdle();

    /// Writes the whole layout.
    virtual bool GetProperties(IClassProperty* pNode) const;
    /// Rebuilds the layout from the registered panes. Floating frames that exist stay, unless DestroyAll and CleanUp
    /// come first. Follow with UpdateLayout and the frame's RecalcLayout. False for another version, with nothing
    /// changed, and for a field that cannot be read or a frame that cannot be made, with those before it loaded.
    virtual bool SetProperties(IClassProperty* pNode);

    // ---- Dragging

    /// Drags a node until the user drops it or gives up. `start` is where it is held, and `tracked` takes the capture.
    void StartDrag(DragSource& source, CPoint start, CWnd& tracked);
    /// The outer size of the floating frame that a source would get.
    virtual CSize GetDropSize(DragSource& source);
    /// Finds an empty edge field at a screen point.
    bool HitTestFixedEdges(CPoint point, HitTestResult& result);
    /// Finds a floating frame, and its rectangle, that a new one with its corner at the screen point would snap to.
    bool HitTestStickyEdges(CPoint point, DragSource& source, HitTestResult& result, CRect& rect);

    // ---- The flyout

    /// Shows the content of a minimised field beside it; with `bImmediate`, without animation.
    virtual void AutoFlyout(Field* pField, bool bImmediate);
    /// Keeps the flyout open, or lets it hide again.
    virtual void ForceShowFlyout(bool bForce);
    /// Puts the content back and restores its field.
    virtual void RedockFlyout();
    /// Puts the content back and leaves its field minimised.
    virtual void HideFlyout();
    void EnablePopupAutoHide(bool bEnable);
    /// AW_SLIDE, AW_BLEND, or the flag for no animation.
    void SetFlyoutStyle(DWORD dwStyle);
    DWORD GetFlyoutStyle() const { return m_dwFlyoutStyle; }

    // ---- What a host may replace. The caller owns what a factory makes.

    virtual Shed* FactoryCreateShed();
    virtual Shed* FactoryCreateAccordionShed();
    /// The root of a field.
    virtual Paddock* FactoryCreatePaddock(Field& field);
    virtual Paddock* FactoryCreatePaddock();
    virtual Renderer* FactoryCreateRenderer();
    virtual Frame* FactoryCreateFrame();
    virtual DragDropper* FactoryCreateDragDropper(Farm& farm, CWnd& tracked, DragSource& source, CPoint start,
                                                  CFrameWnd* pFrame);

    virtual void GetHelpID(UINT& nId, CString& strFile);
    virtual void OnSplitterDblClk(Field*) {}
    /// The menu of a shed's menu button, which stays the host's; null for none.
    virtual CMenu* GetMenuFor(Shed*) { return nullptr; }
    /// Neither of these passes the flags on.
    virtual int TrackPopupMenu(CMenu* pMenu, UINT nFlags, int x, int y, CWnd* pWnd);
    virtual int TrackPopupMenuEx(CMenu* pMenu, UINT nFlags, int x, int y, CWnd* pWnd, TPMPARAMS* pParams);

protected:
    const std::vector<Pane*>& GetPanes() const { return m_panes; }
    bool IsPaneExist(const Pane* pPane) const;
    void SetAllShedNullFrontPane();
    /// Unlike SetFlyoutStyle, keeps every bit.
    void SetFlyoutFlags(DWORD dwFlags) { m_dwFlyoutStyle = dwFlags; }
    /// Finds the second edge along which a frame of that size at the point lines up with a rectangle.
    void HitTestStickySecondaryEdges(const CPoint& point, const CSize& size, HitTestResult& result, bool bHorizontal,
                                     const CRect& rect);

private:
    friend class FlyoutFrame;
    friend class Shed;

    std::vector<Field*> GetAllFields() const;
    void DestroyFrames();
    void ForgetShed(const Shed& shed);
    bool ReadFixedFields(const IClassProperty& node);
    bool ReadFloatingFields(const IClassProperty& node);

    CFrameWnd* m_pMainFrame;
    std::vector<std::unique_ptr<Field>> m_fixedFields;
    std::list<Field*> m_otherFields; ///< Each belongs to its floating frame or flyout.
    FlyoutFrame* m_pFlyout = nullptr;
    std::vector<Pane*> m_panes; ///< Owned, but a pane may be listed twice.
    CImageList* m_pImageList = nullptr;
    std::unique_ptr<Renderer> m_pRenderer;
    CSize m_sizeIcon{10, 10};
    CRect m_rect;
    CRect m_rectNonPadded;
    Shed* m_pActiveShed = nullptr;
    int m_nFieldHeight;
    DWORD m_dwFlyoutStyle = AW_SLIDE;
    bool m_bIgnoreFixedSize = true;
    bool m_bScaleToScreenDPI = true;
    bool m_bVerticalFieldsOnTop = true;
    bool m_bExpandOnFullBar = false;
    bool m_bHostFlag;
    bool m_bUseMultiLineTab;
};

} // namespace GAX::Dock
