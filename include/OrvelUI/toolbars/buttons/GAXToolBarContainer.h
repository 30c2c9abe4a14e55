#pragma once

#include <OrvelFramework/ScopedRestore.h>
#include <OrvelUI/Export.h>
#include <OrvelUI/toolbars/buttons/GAXToolBarButton.h>

#include <optional>

/// A button that puts a window of the host's on the toolbar: any creatable CWnd class, named by its runtime class in
/// the map words (0 and 1 the first position, 2 and 3 the window's size, 4 the `CRuntimeClass*`, 5 its style, 6 its
/// extended style or 0). The button takes over the window's procedure, so that in customise mode, or with Alt held, a
/// press on the window drags the button; otherwise the window gets all its messages. In a vertical bar the window is
/// hidden and takes no room. A class that is missing, not creatable or no CWnd leaves the button without a window. The
/// button deletes the window object with itself, unless the object's class deletes it first as its window ends, as
/// frames and views do: then the button forgets it.
class ORVELUI_API GAXToolBarContainer : public GAXToolBarButton
{
public:
    static constexpr int kType = 3;

    GAXToolBarContainer();
    ~GAXToolBarContainer() override;
    GAXToolBarContainer(const GAXToolBarContainer&) = delete;
    GAXToolBarContainer& operator=(const GAXToolBarContainer&) = delete;

    int Init(UINT nStyle, CWnd* pToolBar, UINT nID, const UINT_PTR* pExtra) override;
    void SetPos(CPoint& pt) override;
    /// Also enables or disables the window.
    void SetStyle(UINT nStyle) override;
    void SetMode(int nMode) override;
    int IsWnd() const override { return 1; }
    /// Fills what the window leaves of the button.
    void DrawButton(CDC& dc) override;
    GAXToolBarButtonClass* GetButtonClass() const override;

    // Not asked of this kind: the window's size is the button's.
    virtual int GetStandardBtnWidth() { return 0; }
    virtual int GetStandardBtnHeight() { return 0; }
    using GAXToolBarButton::GetStandardBtnHeight;
    using GAXToolBarButton::GetStandardBtnWidth;

    /// The hosted window, or null; also null once an object that deletes itself has gone.
    virtual CWnd* GetContainer() const { return m_pWnd; }
    virtual void Subclass(CWnd* pWnd);
    virtual void Unsubclass();
    /// The window's own procedure.
    virtual LRESULT CallDefWndProc(UINT message, WPARAM wParam, LPARAM lParam);

    // Each answers whether the window's own procedure gets the message.

    /// In customise mode, or with Alt held, hands the press to the toolbar.
    virtual bool OnLButtonDown(UINT nFlags, CPoint pt);
    virtual bool OnLButtonUp();
    virtual bool OnLButtonDblClk();
    virtual bool OnRButtonDown();
    virtual bool OnRButtonUp();
    virtual bool OnRButtonDblClk();
    virtual bool OnMouseMove();
    /// The arrow in customise mode.
    virtual bool OnSetCursor();

    static LRESULT CALLBACK ControlProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
    static GAXToolBarButton* CreateButton();
    static GAXToolBarButtonClass classGAXToolBarContainer;

protected:
    CWnd* m_pWnd = nullptr;
    int m_nContainerWidth = 0;
    int m_nContainerHeight = 0;
    WNDPROC m_pfnPrevProc = nullptr;

private:
    friend struct GAXContainerWindow;
    HWND m_hSubclassed = nullptr;
    std::optional<ObjectWatch> m_windowObject;
};

/// A container with a drop-down part, 12 pixels beside the window (below it in a vertical bar). A press on that part
/// sends the command with notification code 1 at once, and the drop command (map word 0) when released inside it.
/// The map words 2 to 8 are the container's 0 to 6; word 1 is not used. The window stays in both orientations.
class ORVELUI_API GAXTwoPartContainer : public GAXToolBarButton
{
public:
    static constexpr int kType = 4;
    /// The width of the drop-down part at 96 DPI.
    static constexpr int kDropPartSize = 12;

    GAXTwoPartContainer();
    ~GAXTwoPartContainer() override;
    GAXTwoPartContainer(const GAXTwoPartContainer&) = delete;
    GAXTwoPartContainer& operator=(const GAXTwoPartContainer&) = delete;

    int Init(UINT nStyle, CWnd* pToolBar, UINT nID, const UINT_PTR* pExtra) override;
    void SetPos(CPoint& pt) override;
    void SetStyle(UINT nStyle) override;
    void SetMode(int nMode) override;
    int IsWnd() const override { return 1; }
    int BtnPressDown(CPoint pt) override;
    void BtnPressMouseMove(CPoint pt) override;
    UINT BtnPressUp(CPoint pt) override;
    GAXToolBarButtonClass* GetButtonClass() const override;

    /// The window's size.
    virtual int GetStandardBtnWidth() { return m_nContainerWidth; }
    virtual int GetStandardBtnHeight() { return m_nContainerHeight; }
    using GAXToolBarButton::GetStandardBtnHeight;
    using GAXToolBarButton::GetStandardBtnWidth;
    /// Not called.
    virtual void OnDrawButtonFace() {}

    virtual CWnd* GetContainer() const { return m_pWnd; }
    virtual void Subclass(CWnd* pWnd);
    virtual void Unsubclass();
    virtual LRESULT CallDefWndProc(UINT message, WPARAM wParam, LPARAM lParam);
    virtual bool OnLButtonDown(UINT nFlags, CPoint pt);
    virtual bool OnLButtonUp();
    virtual bool OnLButtonDblClk();
    virtual bool OnRButtonDown();
    virtual bool OnRButtonUp();
    virtual bool OnRButtonDblClk();
    virtual bool OnMouseMove();
    virtual bool OnSetCursor();

    UINT GetDropCommand() const { return m_nDropCommand; }
    /// While the pressed drop-down part is under the mouse.
    int IsDropPartLit() const { return m_bDropLook; }

    static LRESULT CALLBACK ControlProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
    static GAXToolBarButton* CreateButton();
    static GAXToolBarButtonClass classGAXTwoPartContainer;

protected:
    CWnd* m_pWnd = nullptr;
    WNDPROC m_pfnPrevProc = nullptr;
    UINT m_nDropCommand = 0;
    UINT m_nUnused = 0;
    int m_nContainerWidth = 0;
    int m_nContainerHeight = 0;
    int m_bDropLook = 0;
    int m_bDropPressed = 0;

private:
    friend struct GAXContainerWindow;
    CRect MainPart() const;
    CRect DropPart() const;
    HWND m_hSubclassed = nullptr;
    std::optional<ObjectWatch> m_windowObject;
};
