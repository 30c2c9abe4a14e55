#pragma once

#include <OrvelUI/controls/units/GAXUnitEdit.h>

struct CellData;

/// The edit that a container grid opens over a measurement cell. It lives until it loses the focus, then writes its
/// text into the cell, unless Escape ended it, and deletes itself.
class GAXContainerEdit : public GAXUnitEdit
{
public:
    explicit GAXContainerEdit(CellData* pCell) : m_pCell(pCell) {}

    /// Closes without writing the text: the cell is going away.
    void Abandon();

    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    int OnCreate(CREATESTRUCT* pCreate);
    void OnChar(UINT nChar, UINT nRepeats, UINT nFlags);
    void OnKillFocus(CWnd* pNewFocus);
    void PostNcDestroy() override { delete this; }

    DECLARE_MESSAGE_MAP()

private:
    void Commit();

    bool m_bEscape = false;
    CellData* m_pCell;
    /// Set once the end has begun, so that a focus change on the way does not end it twice.
    bool m_bClosing = false;
};
