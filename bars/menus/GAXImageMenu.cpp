#include <OrvelUI/bars/menus/GAXImageMenu.h>

#include <OrvelCommon/KTGuiFont.h>
#include <OrvelFramework/DC.h>

#include <algorithm>

namespace
{
/// The image's column and the text's area of an item, side by side with a pixel between them.
struct ItemLayout
{
    CRect rcImage;
    CRect rcText;
};

ItemLayout LayOut(const CRect& rcItem, CSize image)
{
    const int nColumnRight = rcItem.left + image.cx + 2 * GAXImageMenu::s_gap;
    return {CRect(rcItem.left, rcItem.top, nColumnRight, rcItem.bottom),
            CRect(nColumnRight + 1, rcItem.top, rcItem.right, rcItem.bottom)};
}

void FrameChecked(CDC& dc, const CRect& rc)
{
    const ScopedSelect pen(dc, ::GetStockObject(BLACK_PEN));
    const ScopedSelect brush(dc, ::GetStockObject(NULL_BRUSH));
    dc.Rectangle(rc);
}
} // namespace

GAXImageMenu::~GAXImageMenu()
{
    DestroyMenu();
}

int GAXImageMenu::AddMenuItem(UINT nFlags, UINT_PTR nID, LPCWSTR pszText, int nImage, int nDisabledImage)
{
    if (nFlags & MF_SEPARATOR)
        return AppendMenu(nFlags, 0, nullptr);

    CString text = pszText ? pszText : L"";
    if (const int nFeed = text.Find(L'\n'); nFeed >= 0)
        text = text.Mid(nFeed + 1);
    m_items.push_back(std::make_unique<ItemData>(ItemData{text, nImage, nDisabledImage}));
    // With MF_OWNERDRAW the last argument is the item's data.
    return AppendMenu(nFlags | MF_OWNERDRAW, nID, reinterpret_cast<LPCWSTR>(m_items.back().get()));
}

int GAXImageMenu::AddMenuItem(UINT nFlags, UINT_PTR nID, UINT nStringID, int nImage, int nDisabledImage)
{
    CString text;
    text.LoadString(nStringID);
    return AddMenuItem(nFlags, nID, text, nImage, nDisabledImage);
}

void GAXImageMenu::MeasureItem(LPMEASUREITEMSTRUCT pItem)
{
    const auto* pData = reinterpret_cast<const ItemData*>(pItem->itemData);
    if (!pData)
        return;
    const CSize image = GetImageSize();
    const CSize text = KTGuiFont::Instance()->GetTextSize(pData->text);
    pItem->itemWidth = image.cx + text.cx + 3 * s_gap + 1;
    pItem->itemHeight = std::max<LONG>({text.cy, ::GetSystemMetrics(SM_CYMENU), image.cy + 2 * s_gap});
}

void GAXImageMenu::DrawItem(LPDRAWITEMSTRUCT pItem)
{
    auto* pData = reinterpret_cast<ItemData*>(pItem->itemData);
    if (!pData)
        return;
    CDC& dc = *CDC::FromHandle(pItem->hDC);
    const CRect rcItem = pItem->rcItem;
    const CSize image = GetImageSize();
    auto [rcImage, rcText] = LayOut(rcItem, image);
    const bool bSelected = pItem->itemState & ODS_SELECTED;
    const bool bDisabled = pItem->itemState & ODS_DISABLED;
    const bool bChecked = pItem->itemState & ODS_CHECKED;
    const bool bHasImage = pData->nImage >= 0;

    CRect rcFill = rcText;
    if (!bHasImage)
        rcFill.UnionRect(rcText, rcImage);
    dc.FillSolidRect(rcFill, ::GetSysColor(bSelected ? COLOR_HIGHLIGHT : COLOR_MENU));
    const int nText = bDisabled ? COLOR_GRAYTEXT : bSelected ? COLOR_HIGHLIGHTTEXT : COLOR_MENUTEXT;

    if (bHasImage)
    {
        dc.FillSolidRect(rcImage, ::GetSysColor(COLOR_MENU));
        if (bSelected && !bDisabled)
            dc.Draw3dRect(rcImage, ::GetSysColor(COLOR_BTNHIGHLIGHT), ::GetSysColor(COLOR_BTNSHADOW));
        const CPoint ptImage(rcImage.left + (rcImage.Width() - image.cx) / 2,
                             rcImage.top + (rcImage.Height() - image.cy) / 2);
        DrawImage(dc, pData, ptImage, bDisabled);
    }
    if (bChecked && !bDisabled)
        FrameChecked(dc, rcImage);

    rcText.left += 1;
    const ScopedSelect font(dc, KTGuiFont::Instance());
    const int nOldMode = dc.SetBkMode(TRANSPARENT);
    const COLORREF oldColour = dc.SetTextColor(::GetSysColor(nText));
    dc.DrawText(pData->text, rcText, DT_SINGLELINE | DT_VCENTER);
    dc.SetTextColor(oldColour);
    dc.SetBkMode(nOldMode);
}
