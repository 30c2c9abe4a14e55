#pragma once

#include <OrvelFramework/Controls.h>
#include <OrvelUI/Export.h>

/// An edit that lets its parent's themed background show through while it does not have the focus, and is drawn as
/// usual while the user types in it. The unit combo box puts one in the place of its own edit.
///
/// A read-only or disabled edit asks for the colours of a static, and is drawn as such.
class ORVELUI_API GAXTransparentEdit : public CEdit
{
public:
    explicit GAXTransparentEdit(bool bTransparent = true) : m_bTransparent(bTransparent) {}

    /// Repaints.
    void SetTransparent(bool bTransparent);
    bool IsTransparent() const { return m_bTransparent; }

    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

protected:
    BOOL OnEraseBkgnd(CDC* pDC);
    void OnSetFocus(CWnd* pOldWnd);
    void OnKillFocus(CWnd* pNewWnd);
    void OnMouseMove(UINT nFlags, CPoint pt);
    void OnMouseLeave();

    bool m_bTransparent;

    DECLARE_MESSAGE_MAP()
};
