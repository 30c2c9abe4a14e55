/*
 * Lists the installed fonts, draws each name in its own face and repeats the recently used names
 * at the top. The recent names live twice, in m_mruList and as the first rows of the window, and
 * position n in one must be row n in the other. Typing selects a row as soon as the text is a full
 * name. Losing the focus settles the final row and passes it to UpdateMRUList, which moves or
 * copies it to the top.
 */
#include <OrvelUI/lists/combos/GAXFontComboBox.h>

#include <OrvelCommon/KTGuiFont.h>
#include <OrvelFramework/DC.h>

namespace
{
constexpr int kFieldHeight = 15;
constexpr int kDroppedWidth = 200;
/// The size in points of the name in the field.
constexpr double kFieldFontSize = 9;
constexpr LPCWSTR kFirstChoice = L"Arial";
constexpr COLORREF kDisabledText = RGB(128, 128, 128);
} // namespace

IMPLEMENT_DYNCREATE(GAXFontComboBox, GAXFlatComboBox)

BEGIN_MESSAGE_MAP(GAXFontComboBox, GAXFlatComboBox)
    ON_WM_CREATE()
    ON_CONTROL_REFLECT(CBN_SETFOCUS, &GAXFontComboBox::OnSetFocus)
    ON_CONTROL_REFLECT(CBN_KILLFOCUS, &GAXFontComboBox::OnKillFocus)
    ON_CONTROL_REFLECT(CBN_SELENDOK, &GAXFontComboBox::OnSelenOk)
    ON_CONTROL_REFLECT(CBN_EDITUPDATE, &GAXFontComboBox::OnEditUpdate)
END_MESSAGE_MAP()

GAXFontComboBox::GAXFontComboBox()
{
    // Without this flag DrawFont would leave the selection field blank.
    m_bEditOutput = true;
}

GAXFontComboBox::GAXFontComboBox(int nListFontSize, bool bTrueTypeOnly)
    : m_bTrueTypeOnly(bTrueTypeOnly), m_nListFontSize(nListFontSize)
{
    m_bEditOutput = true;
}

GAXFontComboBox::~GAXFontComboBox() = default;

int GAXFontComboBox::OnCreate(CREATESTRUCT* pCreate)
{
    if (GAXFlatComboBox::OnCreate(pCreate) == -1)
        return -1;
    Initialise();
    return 0;
}

void GAXFontComboBox::Initialise()
{
    SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(KTGuiFont::Instance()->GetSafeHandle()), TRUE);
    // Index -1 addresses the selection field and not the rows of the dropped list.
    SetItemHeight(-1, kFieldHeight);
    SetDroppedWidth(kDroppedWidth);
    InitFonts();
    // The rows must be loaded by now. If this face is missing, the first row is selected instead.
    const int nFirst = FindStringExact(-1, kFirstChoice);
    SetCurSel(nFirst != CB_ERR ? nFirst : 0);
}

void GAXFontComboBox::InitFonts()
{
    CComboBox::ResetContent();
    // The recent rows went with the content, so their names must go too, or the two would no
    // longer match.
    m_mruList.RemoveAll();
    for (const KTFontCollection::Entry* pEntry : KTInstalledFonts().GetEntries())
    {
        if (m_bTrueTypeOnly && !(pEntry->dwType & TRUETYPE_FONTTYPE))
            continue;
        const int nRow = AddString(pEntry->strFace);
        // AddString answers where the row landed, or a negative error. The pointer is borrowed
        // from the font collection, and nothing here frees it.
        if (nRow >= 0)
            SetItemDataPtr(nRow, const_cast<KTFontCollection::Entry*>(pEntry));
    }
    m_bFontsLoaded = true;
}

void GAXFontComboBox::OnFontsUpdated() {}

// ---- Rows

CString GAXFontComboBox::RowText(int nRow) const
{
    CString text;
    GetLBText(nRow, text);
    return text;
}

// The comparison is case-sensitive, unlike FindStringExact, and runs from the top. A name at row 0
// among the recent ones and again at row 12 therefore gives 0.
int GAXFontComboBox::FindRow(const CString& strName) const
{
    for (int nRow = 0, nCount = GetCount(); nRow < nCount; ++nRow)
        if (RowText(nRow) == strName)
            return nRow;
    return CB_ERR;
}

// Gives a default KTFont when no row is selected or the selected name is not in the collection.
KTFont GAXFontComboBox::GetSelFont() const
{
    const int nSelected = GetCurSel();
    if (nSelected == CB_ERR)
        return {};
    const CString name = RowText(nSelected);
    if (!KTInstalledFonts().Find(name))
        return {};
    return KTInstalledFonts().Get(name);
}

void GAXFontComboBox::SelectItem(const CString& strName)
{
    // A call from the program must not change the selection while the user is working in the
    // control.
    if (m_bHasFocus || GetCount() <= 0)
        return;
    const int nRow = FindRow(strName);
    if (nRow == CB_ERR || nRow == GetCurSel())
        return;
    // This can add a row at the top and shift the rest, so nRow is out of date afterwards and the
    // name is looked up again below.
    if (m_bMRUList)
        UpdateMRUList(nRow);
    // The recent list leaves a name that it already heads alone, though it may not be the one selected.
    if (const int nNamed = FindRow(strName); nNamed != CB_ERR && RowText(GetCurSel()) != strName)
        SetCurSel(nNamed);
}

// ---- The recent list

int GAXFontComboBox::IndexInMRUList(const CString& strName) const
{
    int nIndex = 0;
    for (POSITION pos = m_mruList.GetHeadPosition(); pos; ++nIndex)
        if (m_mruList.GetNext(pos).strName == strName)
            return nIndex;
    // The index found is also the row number of the recent name; -1 means that it is not among
    // them.
    return -1;
}

void GAXFontComboBox::InsertRecent(const CString& strName, DWORD_PTR data)
{
    m_mruList.AddHead(tagMRUItem{strName});
    // InsertString puts the row exactly at 0, even in a sorted list, where AddString would sort it
    // in.
    InsertString(0, strName);
    SetItemData(0, data);
}

void GAXFontComboBox::UpdateMRUList(int nRow)
{
    if (nRow < 0 || nRow >= GetCount() || !m_bMRUList)
        return;

    // The name is copied before any row is deleted, because nRow may mean another row after that.
    const CString name = RowText(nRow);
    if (const int nRecent = IndexInMRUList(name); nRecent >= 0)
    {
        if (m_mruList.GetCount() < 2)
            return;
        // The data must be read before its row goes. With recent names A, B, C and C chosen, row 2
        // is deleted and inserted again at 0, giving C, A, B.
        const DWORD_PTR data = GetItemData(nRecent);
        DeleteString(nRecent);
        InsertRecent(name, data);
    }
    else
    {
        const DWORD_PTR data = GetItemData(nRow);
        // A full list first gives up its oldest name: with a limit of 5, row 4 is deleted and the
        // new name enters at 0. A chosen row 12 would be row 11 by then, so its data is read
        // beforehand.
        if (m_mruList.GetCount() >= m_nMRULimit)
            DeleteString(m_nMRULimit - 1);
        InsertRecent(name, data);
    }
    SetCurSel(0);
}

int GAXFontComboBox::DeleteString(UINT nRow)
{
    const int nAnswer = CComboBox::DeleteString(nRow);
    // Removes the matching recent name, which keeps both lists aligned. UpdateMRUList relies on
    // this and does not touch m_mruList itself when it deletes.
    if (m_bMRUList && static_cast<int>(nRow) < m_mruList.GetCount())
        m_mruList.RemoveAt(m_mruList.FindIndex(static_cast<int>(nRow)));
    return nAnswer;
}

BOOL GAXFontComboBox::IsItemMRUListEnd(int nRow) const
{
    // With three recent names this is row 2.
    return m_bMRUList && !m_mruList.IsEmpty() && nRow == m_mruList.GetCount() - 1;
}

void GAXFontComboBox::DrawMRUListEnd(int nRow, CDC* pDC, CRect* pRect)
{
    if (!IsItemMRUListEnd(nRow))
        return;
    const COLORREF clrLine = ::GetSysColor(COLOR_BTNFACE);
    // Two lines, one pixel each, with a pixel between them: for a bottom of 20 they fill 19 and
    // 17.
    pDC->FillSolidRect(CRect(pRect->left, pRect->bottom - 1, pRect->right, pRect->bottom), clrLine);
    pDC->FillSolidRect(CRect(pRect->left, pRect->bottom - 3, pRect->right, pRect->bottom - 2), clrLine);
}

// ---- Drawing

void GAXFontComboBox::DrawItem(LPDRAWITEMSTRUCT pItem)
{
    DrawFont(pItem);
}

void GAXFontComboBox::MeasureItem(LPMEASUREITEMSTRUCT) {}

void GAXFontComboBox::DrawFont(LPDRAWITEMSTRUCT pItem)
{
    CDC& dc = *CDC::FromHandle(pItem->hDC);
    CRect rc = pItem->rcItem;
    const bool bSelected = pItem->itemState & ODS_SELECTED;
    const COLORREF clrText = bSelected ? m_clrHighlightText : IsWindowEnabled() ? m_clrWindowText : kDisabledText;
    // The background is filled before the early returns, so a row without a usable name is still
    // cleared.
    dc.FillSolidRect(rc, bSelected ? m_clrHighlight : m_clrWindow);

    const int nRow = static_cast<int>(pItem->itemID);
    if (nRow < 0)
        return;
    const CString name = RowText(nRow);
    const KTFontCollection::Entry* pEntry = KTInstalledFonts().Find(name);
    if (!pEntry)
        return;

    const bool bField = pItem->itemState & ODS_COMBOBOXEDIT;
    if (bField && !m_bEditOutput)
        return;
    // A row in the list is drawn in its own face at the list size. The field uses its own face
    // only with m_bOwnerDrawEdit, and the dialog face otherwise.
    const KTFont face = !bField            ? KTFont(pEntry->strFace, m_nListFontSize, pEntry->nCharSet)
                        : m_bOwnerDrawEdit ? KTFont(pEntry->strFace, kFieldFontSize, pEntry->nCharSet)
                                           : KTFont(KTGuiFontMap::kDialogFace, kFieldFontSize);
    // Declared before the selection object, so the font is deselected before it is destroyed.
    const CFont font = face.MakeFont();
    const ScopedSelect select(dc, font);
    const int nOldMode = dc.SetBkMode(TRANSPARENT);
    const COLORREF clrOld = dc.SetTextColor(clrText);
    dc.DrawText(name, rc, DT_VCENTER | DT_SINGLELINE);
    // The field may show the last recent row, and the double line belongs only in the dropped
    // list.
    if (!bField)
        DrawMRUListEnd(nRow, &dc, &rc);
    dc.SetTextColor(clrOld);
    dc.SetBkMode(nOldMode);
}

// ---- The focus and the field

void GAXFontComboBox::OnSetFocus()
{
    GAXFlatComboBox::OnSetFocus();
    m_nListPicks = 0;
}

void GAXFontComboBox::OnKillFocus()
{
    GAXFlatComboBox::OnKillFocus();
    // After exactly one pick from the list the selection stands. Otherwise the text in the field
    // decides, and an unknown name brings back the row selected when the focus came.
    if (m_nListPicks != 1)
    {
        const int nTyped = FindStringExact(-1, GetWindowText());
        SetCurSel(nTyped != CB_ERR ? nTyped : m_nSelAtFocus);
    }
    // A selection of -1 is ignored there.
    UpdateMRUList(GetCurSel());
}

void GAXFontComboBox::OnSelenOk()
{
    ++m_nListPicks;
}

void GAXFontComboBox::OnEditUpdate()
{
    const int nRow = FindStringExact(-1, GetWindowText());
    if (nRow == CB_ERR)
        return;
    // Selecting the row selects all of the field, and the next key typed would replace the name of which it may be
    // only the beginning, as "Sans" is of "Sans Light".
    const DWORD dwTyping = GetEditSel();
    // Typing "arial" selects the row "Arial" and puts its spelling in the field. The caret, at 5
    // before, is then set back to 5.
    SetCurSel(nRow);
    SetEditSel(LOWORD(dwTyping), HIWORD(dwTyping));
}
