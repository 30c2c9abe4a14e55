#pragma once

// A painter lets its control paint itself as usual, and then paints over the control's frames.

#include "Frames.h"

#include <OrvelUI/foundation/GAXCoolControlsManager.h>

#include <OrvelFramework/Wnd.h>

#include <optional>

namespace Cool
{
using Manager = GAXCoolControlsManager;

/// The width of the classic three-dimensional border.
inline constexpr int kBorder = 2;
inline constexpr int kNoItem = -1;
} // namespace Cool

/// A link in a window's chain of procedures.
class GAXCoolControlsManager::CCMCore
{
public:
    explicit CCMCore(HWND hWnd) : m_hWnd(hWnd) {}
    virtual ~CCMCore() = default;

    void Subclass(WNDPROC pfnProcedure);
    /// If others have subclassed the window since, the procedure stays in the chain and must call Bypass.
    void Unsubclass();
    /// Handles a message for a window without a painter.
    static LRESULT Bypass(HWND hWnd, UINT nMessage, WPARAM wParam, LPARAM lParam, WNDPROC pfnProcedure);

    virtual LRESULT WindowProc(UINT nMessage, WPARAM wParam, LPARAM lParam) = 0;

protected:
    LRESULT CallPrevious(UINT nMessage, WPARAM wParam, LPARAM lParam) const;
    /// Passes WM_NCDESTROY on. Nothing follows it, so no bypass is needed afterwards.
    void PassOnEnd(WPARAM wParam, LPARAM lParam);
    bool IsSubclassed() const { return m_pfnOwn != nullptr; }

    const HWND m_hWnd;

private:
    WNDPROC m_pfnOwn = nullptr;
    WNDPROC m_pfnPrevious = nullptr;
    bool m_bEnded = false;
};

class GAXCoolControlsManager::CCMDialog : public CCMCore
{
public:
    using CCMCore::CCMCore;

    LRESULT WindowProc(UINT nMessage, WPARAM wParam, LPARAM lParam) override;
};

/// Paints a sunken border, and the control's own scroll bars.
class GAXCoolControlsManager::CCMControl : public CCMCore
{
public:
    using CCMCore::CCMCore;

    LRESULT WindowProc(UINT nMessage, WPARAM wParam, LPARAM lParam) override;
    /// Whether the cursor at this screen point calls for another look.
    virtual bool NeedsHotChange(CPoint ptScreen);

    /// Paints, unless the control was lit the last time and still is for the same reason.
    void Redraw();
    /// Also redraws.
    void SetHot(bool bHot);
    bool IsLit() const { return m_state.bHot || m_state.bFocused; }

protected:
    /// The window on which the frame is drawn, and the frame's rectangle there.
    struct DrawContext
    {
        HWND hWnd;
        CRect rc;
    };

    virtual DrawContext GetDrawContext() const;
    virtual void DrawFrame(CDC& dc, const CRect& rc);
    virtual bool IsFocused() const;

    void DrawBorder(CDC& dc, const CRect& rc, bool bReadOnly);
    /// `nBar` is SB_HORZ or SB_VERT for the window's own bars, and SB_CTL for a scroll bar control.
    void DrawScrollBar(CDC& dc, const CRect& rc, int nBar, bool bVertical);

    LRESULT CallPreviousAndRedraw(UINT nMessage, WPARAM wParam, LPARAM lParam);
    LRESULT Send(UINT nMessage, WPARAM wParam = 0, const void* pParam = nullptr) const;
    CWnd* Control() const { return CWnd::FromHandle(m_hWnd); }
    DWORD Style() const { return ::GetWindowLong(m_hWnd, GWL_STYLE); }
    bool IsEnabled() const { return ::IsWindowEnabled(m_hWnd); }
    CPoint ToClient(CPoint ptScreen) const;
    static CPoint CursorOnScreen();

private:
    struct State
    {
        bool bHot = false;
        bool bFocused = false;
        bool bSmall = false;
    };

    bool HasThickBorder() const;
    void DrawOwnScrollBars(CDC& dc, CRect rc);

    State m_state;
    State m_previousState;
};

// ---- Fields

/// Its border takes in an up-down control that is attached to it.
class GAXCoolControlsManager::CCMEdit : public CCMControl
{
public:
    using CCMControl::CCMControl;

    LRESULT WindowProc(UINT nMessage, WPARAM wParam, LPARAM lParam) override;

protected:
    void DrawFrame(CDC& dc, const CRect& rc) override;

private:
    CWnd* AttachedUpDown() const;
    void ContinueBorderOver(const CWnd& upDown) const;
};

/// The edit of a simple combo box, whose border belongs to the combo box.
class GAXCoolControlsManager::CCMEditCombo : public CCMEdit
{
public:
    using CCMEdit::CCMEdit;

protected:
    DrawContext GetDrawContext() const override;
};

class GAXCoolControlsManager::CCMComboBox : public CCMControl
{
public:
    using CCMControl::CCMControl;

    LRESULT WindowProc(UINT nMessage, WPARAM wParam, LPARAM lParam) override;

protected:
    void DrawFrame(CDC& dc, const CRect& rc) override;
    bool IsFocused() const override;
};

class GAXCoolControlsManager::CCMDateTime : public CCMComboBox
{
public:
    using CCMComboBox::CCMComboBox;

protected:
    void DrawFrame(CDC& dc, const CRect& rc) override;
};

class GAXCoolControlsManager::CCMIPAddress : public CCMControl
{
public:
    using CCMControl::CCMControl;

    LRESULT WindowProc(UINT nMessage, WPARAM wParam, LPARAM lParam) override;

protected:
    bool IsFocused() const override;
};

// ---- Buttons

class GAXCoolControlsManager::CCMPushButton : public CCMControl
{
public:
    using CCMControl::CCMControl;

    LRESULT WindowProc(UINT nMessage, WPARAM wParam, LPARAM lParam) override;

protected:
    void DrawFrame(CDC& dc, const CRect& rc) override;
};

class GAXCoolControlsManager::CCMCheckBox : public CCMPushButton
{
public:
    using CCMPushButton::CCMPushButton;

protected:
    void DrawFrame(CDC& dc, const CRect& rc) override;
    bool IsFocused() const override { return false; }
};

class GAXCoolControlsManager::CCMRadioButton : public CCMPushButton
{
public:
    using CCMPushButton::CCMPushButton;

protected:
    void DrawFrame(CDC& dc, const CRect& rc) override;
    bool IsFocused() const override { return false; }
};

// ---- Controls with arrows and thumbs

class GAXCoolControlsManager::CCMScrollBar : public CCMControl
{
public:
    using CCMControl::CCMControl;

    LRESULT WindowProc(UINT nMessage, WPARAM wParam, LPARAM lParam) override;

protected:
    void DrawFrame(CDC& dc, const CRect& rc) override;
};

/// Lights its buddy, or else its parent, together with itself.
class GAXCoolControlsManager::CCMUpDown : public CCMControl
{
public:
    using CCMControl::CCMControl;

protected:
    void DrawFrame(CDC& dc, const CRect& rc) override;

private:
    void DrawJoint(CDC& dc, const CRect& rcButtons, HWND hBuddy) const;
    void DrawButtons(CDC& dc, const CRect& rc, bool bLit) const;
};

class GAXCoolControlsManager::CCMTrackbar : public CCMControl
{
public:
    using CCMControl::CCMControl;

protected:
    void DrawFrame(CDC& dc, const CRect& rc) override;
};

// ---- Controls whose items light up one by one

/// Lights its list view together with a heading.
class GAXCoolControlsManager::CCMHeaderCtrl : public CCMControl
{
public:
    using CCMControl::CCMControl;

    bool NeedsHotChange(CPoint ptScreen) override;

protected:
    void DrawFrame(CDC& dc, const CRect& rc) override;

private:
    CRect ItemRect(int nItem) const;
    int ItemAt(CPoint ptScreen) const;

    int m_nHotItem = Cool::kNoItem;
};

class GAXCoolControlsManager::CCMToolbar : public CCMControl
{
public:
    using CCMControl::CCMControl;

    LRESULT WindowProc(UINT nMessage, WPARAM wParam, LPARAM lParam) override;
    bool NeedsHotChange(CPoint ptScreen) override;

protected:
    void DrawFrame(CDC& dc, const CRect& rc) override;

private:
    struct Button
    {
        int nIndex;
        BYTE nState;
        CRect rc;
    };

    /// Without the separators.
    std::vector<Button> Buttons() const;
    static int EnabledButtonAt(const std::vector<Button>& buttons, CPoint pt);

    int m_nHotButton = Cool::kNoItem;
};

class GAXCoolControlsManager::CCMTabControl : public CCMControl
{
public:
    using CCMControl::CCMControl;

    LRESULT WindowProc(UINT nMessage, WPARAM wParam, LPARAM lParam) override;
    bool NeedsHotChange(CPoint ptScreen) override;

protected:
    void DrawFrame(CDC& dc, const CRect& rc) override;
    bool IsFocused() const override { return false; }

private:
    CRect TabRect(int nTab) const;
    int TabAt(CPoint ptScreen) const;

    int m_nHotTab = Cool::kNoItem;
};
