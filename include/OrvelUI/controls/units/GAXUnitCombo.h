#pragma once

#include <OrvelCommon/KTBitmap.h>
#include <OrvelFramework/Controls.h>
#include <OrvelUI/controls/units/GAXUnitCtrl.h>

class GAXTransparentEdit;

/// A combo box whose value is a measurement. Its list holds sizes; the user picks one or types a value, which is taken
/// on Enter, on a change of selection and when the combo loses the focus. A value out of range, or text that is no
/// measurement, is refused: the last value taken comes back.
///
/// A transparent combo lies on a themed parent: its edit lets the background through, its frame shows only under the
/// mouse and with the focus, and its drop button is a small arrow that can be hidden.
class ORVELUI_API GAXUnitCombo : public CComboBox, public GAXUnitCtrl
{
    DECLARE_DYNAMIC(GAXUnitCombo)

public:
    explicit GAXUnitCombo(bool bTransparent = false);
    ~GAXUnitCombo() override;

    /// Adds an item for a whole number of internal units, shown in the output unit.
    void AddSize(int nSize);
    /// The value in whole internal units: a half is added and the fraction dropped, so 12.5 gives 13 and -12.5 gives
    /// -12. A value beyond an int gives its end.
    int GetSize() const;

    bool IsTransparent() const { return m_bTransparent; }
    /// For a transparent combo only: a hidden button leaves its place to the edit.
    void ShowDropButton(bool bShow);

    /// Shows the value or, with `bFromWindow`, takes it from the selected item or the text.
    void Update(BOOL bFromWindow, bool bNotify) override;
    bool IsWrap() const override { return false; }

    /// Takes the value at Enter, and tells the parent CBN_SELCHANGE.
    BOOL PreTranslateMessage(MSG* pMsg) override;
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

protected:
    /// The edit that a transparent combo puts in place of its own. The combo owns it.
    virtual GAXTransparentEdit* AllocateEditBox();
    virtual void DeallocateEditBox(GAXTransparentEdit* pEditBox);

    int OnCreate(CREATESTRUCT* pCreate);
    HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
    void OnDestroy();
    void OnSetFocus(CWnd* pOldWnd);
    void OnKillFocus(CWnd* pNewWnd);
    void OnPaint();
    LRESULT OnPrintClient(WPARAM wParam, LPARAM lParam);
    BOOL OnEraseBkgnd(CDC* pDC);
    void OnMouseMove(UINT nFlags, CPoint pt);
    void OnMouseLeave();
    void OnWindowPosChanged(WINDOWPOS* pPos);

    bool m_bTransparent;
    GAXTransparentEdit* m_pEditBox = nullptr;
    /// Two frames side by side: the arrow, and the arrow under the mouse.
    Kernel::CPtr<KTBitmap> m_pDropButtonImage;
    BOOL m_bDropButtonHot = FALSE;
    bool m_bShowDropButton = true;

    DECLARE_MESSAGE_MAP()

private:
    COMBOBOXINFO Info() const;
    /// Selects the item with exactly this text, or else shows the text with no item selected.
    void ShowText(const CString& text);
    void TakeEditBox(HWND hEdit);
    void ReleaseEditBox();
    void StretchEdit();
    bool HasFocusInside() const;
    void FillEditBackground(HWND hEdit, HDC hDC) const;
    void DrawDropButton(CDC& dc) const;
};
