#include <OrvelUI/bars/menus/GAXMenuRenderer.h>

#include <OrvelUI/bars/menus/GAXSubclassedMenu.h>
#include <OrvelUI/foundation/GAXBitmapManager.h>
#include <OrvelUI/foundation/GAXModule.h>
#include <OrvelUI/foundation/GAXUtil.h>
#include <OrvelUI/resources/bars/menus/MenusIds.h>

#include <OrvelCommon/KTStyleClass.h>
#include <OrvelFramework/DC.h>
#include <OrvelKernel/SystemParameters.h>
#include <OrvelShortcuts/Shortcuts.h>

#include <algorithm>
#include <unordered_set>

namespace
{
/// The text of a pop-up item begins this far right of the image column, and ends this far left of the item's edge.
constexpr int kTextIndent = 10;
constexpr int kTextEndMargin = 20;
/// Between the image column and the text area.
constexpr int kColumnGap = 4;
/// A pop-up item's width beyond its text and image.
constexpr int kPopupExtraWidth = 34;
constexpr int kBarExtraWidth = 4;
/// A pop-up item is at least this much higher than its image.
constexpr int kPopupImagePadding = 4;
constexpr int kSeparatorHeight = 5;
constexpr int kSeparatorInset = 4;
/// Menu-bar items leave a strip of this width at their right in the bar's colour, and their box starts this far down.
constexpr int kBarItemGap = 4;
constexpr int kBarBoxTop = 2;
constexpr int kBoldWeight = 700;
constexpr int kNormalWeight = 400;

/// The records alive in the process, so that foreign item data is never taken for one.
std::unordered_set<const GAXMenuRenderer::MenuItemInfo*>& LiveRecords()
{
    static std::unordered_set<const GAXMenuRenderer::MenuItemInfo*> records;
    return records;
}

KTStyleClass& MenuStyle()
{
    return KTStyleClass::GetInstance()["menu"];
}

/// Asked once: the answer holds for the life of the process.
bool IsWindowsSixOrLater()
{
    static const bool s_bSixOrLater = LOBYTE(LOWORD(::GetVersion())) >= 6;
    return s_bSixOrLater;
}

COLORREF BarColour()
{
    const COLORREF* pColour = MenuStyle()["bar"].background_colour();
    return pColour ? *pColour : ::GetSysColor(COLOR_BTNFACE);
}

/// A style's background, when it has one and may be used.
const KTStyleClass* Background(const KTStyleClass& style, bool bAllowed = true)
{
    return bAllowed && style.IsBackgroundAvailable() ? &style : nullptr;
}
} // namespace

GAXMenuRenderer::MenuItemInfo::MenuItemInfo()
{
    LiveRecords().insert(this);
}

GAXMenuRenderer::MenuItemInfo::~MenuItemInfo()
{
    LiveRecords().erase(this);
}

GAXMenuRenderer::MenuItemInfo* GAXMenuRenderer::RecordOf(ULONG_PTR nItemData)
{
    auto* pRecord = reinterpret_cast<MenuItemInfo*>(nItemData);
    return pRecord && LiveRecords().contains(pRecord) ? pRecord : nullptr;
}

WCHAR GAXMenuRenderer::MnemonicOf(const CString& strText)
{
    const int nMarker = strText.Find(L'&');
    if (nMarker < 0 || nMarker + 1 >= strText.GetLength())
        return 0;
    return static_cast<WCHAR>(::towlower(strText[nMarker + 1]));
}

GAXMenuRenderer::GAXMenuRenderer()
{
    // The set of records is made first, so that it outlives an owner of records that is itself a static object, such
    // as the menu manager.
    LiveRecords();
    LoadCheckBitmaps();
}

void GAXMenuRenderer::LoadCheckBitmaps()
{
    const auto load = [](CBitmap& mark, UINT nID) {
        mark.Attach(::LoadImage(GAXResourceModule(), MAKEINTRESOURCE(nID), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
        const DIBSECTION dib = GAXBitmapManager::GetDibSection(mark);
        GAXBitmapManager::PreMultiplyAlpha({mark, CPoint()}, CSize(dib.dsBm.bmWidth, dib.dsBm.bmHeight));
    };
    load(m_checkMark, IDB_GAX_MENU_CHECK_MARK);
    load(m_radioMark, IDB_GAX_MENU_RADIO_MARK);
}

LOGFONTW GAXMenuRenderer::GetMenuLogFont() const
{
    if (const KTFont* pFont = MenuStyle().font(); pFont && !IsWindowsSixOrLater())
        return pFont->GetLogFont();
    return Kernel::SPIGetNonClientMetrics().lfMenuFont;
}

CString GAXMenuRenderer::TextWithShortcut(const MenuItemInfo& record)
{
    CString strText = record.m_strText;
    CString strShortcut;
    // A text that names its shortcut itself after a tab keeps that one, or the column would show two.
    if (strText.Find(L'\t') < 0 && OrvelACC::DescribeShortcut(CString(), strShortcut, record.m_nCommandID))
        strText += L"\t" + strShortcut;
    return strText;
}

int GAXMenuRenderer::OnMeasureItem(MEASUREITEMSTRUCT* pItem)
{
    if (!pItem || pItem->CtlType != ODT_MENU)
        return 0;
    if (pItem->itemData == 0)
        return 1;
    const MenuItemInfo* pRecord = RecordOf(pItem->itemData);
    if (!pRecord)
        return 0;
    if (pRecord->m_nCommandID == 0)
    {
        pItem->itemWidth = 0;
        pItem->itemHeight = kSeparatorHeight;
        return 1;
    }

    const LOGFONTW logFont = GetMenuLogFont();
    CFont font;
    font.CreateFontIndirect(&logFont);
    CClientDC dc(nullptr);
    const ScopedSelect select(dc, font);
    CRect rcText;
    dc.DrawText(TextWithShortcut(*pRecord), &rcText, DT_CALCRECT | DT_SINGLELINE | DT_VCENTER);

    if (pRecord->m_bTopLevel)
    {
        pItem->itemWidth = static_cast<UINT>(rcText.Width() + kBarExtraWidth);
        pItem->itemHeight = 0;
    }
    else
    {
        pItem->itemWidth = static_cast<UINT>(rcText.Width() + m_nImageWidth + kPopupExtraWidth);
        pItem->itemHeight = static_cast<UINT>(
            std::max({rcText.Height(), ::GetSystemMetrics(SM_CYMENU), m_nImageHeight + kPopupImagePadding}));
    }
    return 1;
}

int GAXMenuRenderer::OnDrawItem(DRAWITEMSTRUCT* pItem)
{
    if (!pItem || pItem->CtlType != ODT_MENU || !::IsMenu(reinterpret_cast<HMENU>(pItem->hwndItem)))
        return 0;
    if (pItem->itemData == 0)
        return 1;
    const MenuItemInfo* pRecord = RecordOf(pItem->itemData);
    if (!pRecord)
        return 0;

    CDC& dc = *CDC::FromHandle(pItem->hDC);
    if (pRecord->m_bTopLevel)
        DrawBarItem(dc, *pItem, *pRecord);
    else
        DrawPopupItem(dc, *pItem, *pRecord);
    return 1;
}

void GAXMenuRenderer::DrawBarItem(CDC& dc, const DRAWITEMSTRUCT& item, const MenuItemInfo& record) const
{
    const UINT nState = item.itemState;
    const bool bSelected = nState & ODS_SELECTED;
    DrawMenuBarItem(&dc, &item.rcItem, record.m_strText, bSelected, nState & ODS_HOTLIGHT, nState & ODS_INACTIVE,
                    nState & ODS_DISABLED, nState & ODS_NOACCEL);

    GAXSubclassedMenu::ms_rcMaxMenuBarItem.right =
        std::max(GAXSubclassedMenu::ms_rcMaxMenuBarItem.right, item.rcItem.right);
    if (!bSelected)
        return;
    CRect& rcSelected = GAXSubclassedMenu::ms_rcMRUMenuBarItem;
    const HMENU hMenu = reinterpret_cast<HMENU>(item.hwndItem);
    if (::GetMenuItemRect(::WindowFromDC(item.hDC), hMenu, 0, &rcSelected))
    {
        rcSelected.left = item.rcItem.left;
        rcSelected.right = item.rcItem.right - kBarItemGap;
    }
    else
        rcSelected.SetRectEmpty();
}

void GAXMenuRenderer::DrawPopupItem(CDC& dc, const DRAWITEMSTRUCT& item, const MenuItemInfo& record)
{
    MENUITEMINFO info{sizeof(info), MIIM_CHECKMARKS | MIIM_FTYPE | MIIM_SUBMENU};
    if (!::GetMenuItemInfo(reinterpret_cast<HMENU>(item.hwndItem), item.itemID, FALSE, &info))
        info = MENUITEMINFO{sizeof(info)};
    const bool bHasSubMenu = info.hSubMenu || record.m_nCommandID == kPopupCommand;

    const UINT nState = item.itemState;
    const bool bSelected = nState & ODS_SELECTED;
    const bool bDisabled = nState & ODS_DISABLED;
    const bool bChecked = nState & ODS_CHECKED;

    const CRect rcItem = item.rcItem;
    const int xText = rcItem.left + m_nImageWidth + kColumnGap;
    const CRect rcIcon(rcItem.left, rcItem.top, xText, rcItem.bottom);
    const CRect rcText(xText, rcItem.top, rcItem.right, rcItem.bottom);

    DrawMenuBackground(&dc, rcIcon, rcText, bSelected && !bDisabled);
    if (bChecked)
    {
        CRect rcCheck = rcIcon;
        rcCheck.DeflateRect(1, 1);
        DrawMenuCheckBackground(&dc, rcCheck);
    }
    if (record.m_nCommandID == 0)
    {
        DrawMenuSeparator(&dc, rcText);
        return;
    }
    if (const ImagePair image = ImageOf(item, record, info, bHasSubMenu); image.first)
    {
        CRect rcImage = rcIcon;
        rcImage.DeflateRect(2, 2);
        DrawMenuIcon(&dc, rcImage, image);
    }
    DrawMenuText(&dc, rcText, TextWithShortcut(record), nState & ODS_DEFAULT, record.m_bBold, bSelected, bDisabled);
}

GAXMenuRenderer::ImagePair GAXMenuRenderer::ImageOf(const DRAWITEMSTRUCT& item, const MenuItemInfo& record,
                                                    const MENUITEMINFO& info, bool bHasSubMenu) const
{
    if (m_pBitmapManager && !bHasSubMenu)
    {
        const UINT nCommand = record.m_nBitmapID ? static_cast<UINT>(record.m_nBitmapID) : item.itemID;
        const ImagePair image = item.itemState & ODS_DISABLED ? m_pBitmapManager->GetDisabledBitmap(nCommand)
                                                              : m_pBitmapManager->GetEnabledBitmap(nCommand);
        if (image.first)
            return image;
    }
    if (item.itemState & ODS_CHECKED)
        return {info.fType & MFT_RADIOCHECK ? m_radioMark : m_checkMark, CPoint()};
    return {info.hbmpUnchecked, CPoint()};
}

void GAXMenuRenderer::DrawMenuBackground(CDC* pDC, CRect rcIcon, CRect rcText, bool bHighlighted)
{
    CRect rcWhole;
    rcWhole.UnionRect(rcIcon, rcText);
    if (bHighlighted)
    {
        if (const KTStyleClass* pStyle = Background(MenuStyle()["selected"]))
        {
            pStyle->DrawBackground(pDC, rcWhole);
            return;
        }
        const COLORREF highlight = ::GetSysColor(COLOR_HIGHLIGHT);
        CPen pen(PS_SOLID, 1, highlight);
        CBrush brush(GAXUtil::GetColourBlend(::GetSysColor(COLOR_WINDOW), highlight, 0.7));
        const ScopedSelect selectPen(*pDC, pen);
        const ScopedSelect selectBrush(*pDC, brush);
        pDC->Rectangle(rcWhole);
        return;
    }

    const KTStyleClass* pIcon = Background(MenuStyle()["icon"]);
    const KTStyleClass* pText = Background(MenuStyle()["text"]);
    if (pIcon && pText)
    {
        pIcon->DrawBackground(pDC, rcIcon);
        pText->DrawBackground(pDC, rcText);
        return;
    }
    GAXUtil::DrawGradient(*pDC, rcIcon, ::GetSysColor(COLOR_BTNHIGHLIGHT), ::GetSysColor(COLOR_BTNFACE), false);
    pDC->FillSolidRect(rcText, ::GetSysColor(COLOR_WINDOW));
}

void GAXMenuRenderer::DrawMenuCheckBackground(CDC* pDC, CRect rc)
{
    CPen pen(PS_SOLID, 1, ::GetSysColor(COLOR_HIGHLIGHT));
    CBrush brush(::GetSysColor(COLOR_BTNHIGHLIGHT));
    const ScopedSelect selectPen(*pDC, pen);
    const ScopedSelect selectBrush(*pDC, brush);
    pDC->Rectangle(rc);
}

void GAXMenuRenderer::DrawMenuSeparator(CDC* pDC, CRect rc)
{
    if (const KTStyleClass* pStyle = Background(MenuStyle()["separator"]))
    {
        pStyle->DrawBackground(pDC, rc);
        return;
    }
    CPen pen(PS_SOLID, 1, ::GetSysColor(COLOR_3DLIGHT));
    const ScopedSelect select(*pDC, pen);
    const int y = (rc.top + rc.bottom) / 2;
    pDC->MoveTo(rc.left + kSeparatorInset, y);
    pDC->LineTo(rc.right - kSeparatorInset, y);
}

void GAXMenuRenderer::DrawMenuIcon(CDC* pDC, CRect rc, ImagePair image)
{
    CSize size(m_nImageWidth, m_nImageHeight);
    if (m_pBitmapManager && m_pBitmapManager->GetBitmapSize().cx > 0)
        size = m_pBitmapManager->GetBitmapSize();
    GAXBitmapManager::DrawImage(*pDC, rc.TopLeft(), image, size);
}

void GAXMenuRenderer::DrawMenuText(CDC* pDC, CRect rc, CString strText, bool /*bDefault*/, bool bBold,
                                   bool /*bSelected*/, bool bDisabled)
{
    const int nTab = strText.Find(L'\t');
    const CString strLabel = nTab < 0 ? strText : strText.Left(nTab);
    const CString strShortcut = nTab < 0 ? CString() : strText.Mid(nTab + 1);

    LOGFONTW logFont = GetMenuLogFont();
    logFont.lfWeight = bBold ? kBoldWeight : kNormalWeight;
    CFont font;
    font.CreateFontIndirect(&logFont);
    const ScopedSelect select(*pDC, font);

    COLORREF colour = ::GetSysColor(COLOR_MENUTEXT);
    if (bDisabled)
        colour = GAXUtil::GetColourBlend(::GetSysColor(COLOR_GRAYTEXT), ::GetSysColor(COLOR_WINDOW), 0.7);
    else if (const COLORREF* pColour = MenuStyle().font_colour())
        colour = *pColour;
    const int nOldMode = pDC->SetBkMode(TRANSPARENT);
    const COLORREF oldColour = pDC->SetTextColor(colour);

    rc.left += kTextIndent;
    rc.right -= kTextEndMargin;
    pDC->DrawText(strLabel, &rc, DT_SINGLELINE | DT_VCENTER);
    if (!strShortcut.IsEmpty())
        pDC->DrawText(strShortcut, &rc, DT_SINGLELINE | DT_VCENTER | DT_RIGHT);

    pDC->SetTextColor(oldColour);
    pDC->SetBkMode(nOldMode);
}

void GAXMenuRenderer::DrawMenuBarItem(CDC* pDC, const RECT* pRect, const CString& strText, bool bSelected, bool bHot,
                                      bool bInactive, bool bDisabled, bool bHideAccelerators) const
{
    const CRect rc = *pRect;
    KTStyleClass& bar = MenuStyle()["bar"];
    const bool bSkinned = m_bDrawSkinMenuBar;
    const COLORREF barColour = BarColour();

    if (bSelected)
    {
        if (const KTStyleClass* pStyle = Background(bar["selected"], bSkinned))
            pStyle->DrawBackground(pDC, rc);
        else
        {
            pDC->FillSolidRect(CRect(rc.left, rc.top, rc.right - kBarItemGap, rc.bottom), barColour);
            CPen pen(PS_SOLID, 1, ::GetSysColor(COLOR_3DDKSHADOW));
            const ScopedSelect select(*pDC, pen);
            pDC->MoveTo(rc.left, rc.bottom - 1);
            pDC->LineTo(rc.left, rc.top + kBarBoxTop);
            pDC->LineTo(rc.right - kBarItemGap - 1, rc.top + kBarBoxTop);
            pDC->LineTo(rc.right - kBarItemGap - 1, rc.bottom - 1);
            pDC->FillSolidRect(CRect(rc.right - kBarItemGap, rc.top, rc.right, rc.bottom), barColour);
        }
    }
    else if (bHot && !bInactive)
    {
        if (const KTStyleClass* pStyle = Background(bar["hover"], bSkinned))
            pStyle->DrawBackground(pDC, rc);
        else
        {
            const COLORREF highlight = ::GetSysColor(COLOR_HIGHLIGHT);
            CPen pen(PS_SOLID, 1, highlight);
            CBrush brush(bDisabled ? GAXTransformHLS(barColour, 73, 0) : GAXTransformHLS(highlight, 70, -57));
            const ScopedSelect selectPen(*pDC, pen);
            const ScopedSelect selectBrush(*pDC, brush);
            pDC->Rectangle(rc.left, rc.top + kBarBoxTop, rc.right - kBarItemGap, rc.bottom);
            pDC->FillSolidRect(CRect(rc.right - kBarItemGap, rc.top + kBarBoxTop, rc.right, rc.bottom), barColour);
        }
    }
    else if (const KTStyleClass* pStyle = Background(bar, bSkinned))
        pStyle->DrawBackground(pDC, rc);
    else
        pDC->FillSolidRect(rc, barColour);

    if (strText.IsEmpty())
        return;
    COLORREF colour = ::GetSysColor(COLOR_MENUTEXT);
    const COLORREF* pBarText = bar.font_colour();
    if (bSkinned && !bInactive && !bDisabled && pBarText)
        colour = *pBarText;
    else if (bInactive)
        colour = ::GetSysColor(COLOR_BTNSHADOW);
    else if (bDisabled)
        colour = GAXTransformHLS(::GetSysColor(COLOR_BTNFACE), -18, 0);

    UINT nFormat = DT_SINGLELINE | DT_VCENTER | DT_CENTER;
    if (bHideAccelerators && !Kernel::SPIGetKeyboardCues())
        nFormat |= DT_HIDEPREFIX;

    CFont font;
    if (const KTFont* pBarFont = bar.font(); bSkinned && pBarFont && IsWindowsSixOrLater())
    {
        const LOGFONTW logFont = pBarFont->GetLogFont();
        font.CreateFontIndirect(&logFont);
    }
    const ScopedSelect select(*pDC, font.m_hObject ? &font : nullptr);
    const int nOldMode = pDC->SetBkMode(TRANSPARENT);
    const COLORREF oldColour = pDC->SetTextColor(colour);
    CRect rcText = rc;
    rcText.right -= kBarItemGap;
    pDC->DrawText(strText, &rcText, nFormat);
    pDC->SetTextColor(oldColour);
    pDC->SetBkMode(nOldMode);
}

// ---- Colours

DWORD GAXRGBToHLS(COLORREF colour)
{
    const double r = GetRValue(colour);
    const double g = GetGValue(colour);
    const double b = GetBValue(colour);
    const double dMax = std::max({r, g, b});
    const double dMin = std::min({r, g, b});
    const double l = (dMax + dMin) / 510.0;
    double h = 0;
    double s = 0;
    if (dMax != dMin)
    {
        const double d = dMax - dMin;
        s = l <= 0.5 ? d / (dMax + dMin) : d / (510.0 - dMax - dMin);
        if (r == dMax)
            h = 60 * ((g - b) / d + 6);
        if (g == dMax)
            h = 60 * ((b - r) / d + 2);
        if (b == dMax)
            h = 60 * ((r - g) / d + 4);
        if (h > 360)
            h -= 360;
    }
    const auto hue = static_cast<DWORD>(h * 255 / 360);
    const auto lightness = static_cast<DWORD>(l * 255);
    const auto saturation = static_cast<DWORD>(s * 255);
    return hue | lightness << 8 | saturation << 16;
}

int GAXHueToRGB(double dM1, double dM2, double dHue)
{
    if (dHue > 360)
        dHue -= 360;
    if (dHue < 0)
        dHue += 360;
    double dValue = dM1;
    if (dHue < 60)
        dValue = dM1 + (dM2 - dM1) * dHue / 60;
    else if (dHue < 180)
        dValue = dM2;
    else if (dHue < 240)
        dValue = dM1 + (dM2 - dM1) * (240 - dHue) / 60;
    return static_cast<int>(dValue * 255);
}

COLORREF GAXHLSToRGB(DWORD hls)
{
    const int nLightness = (hls >> 8) & 0xFF;
    const double h = (hls & 0xFF) * 360.0 / 255;
    const double l = nLightness / 255.0;
    const double s = ((hls >> 16) & 0xFF) / 255.0;
    if (s == 0)
        return RGB(nLightness, nLightness, nLightness);
    const double m2 = l <= 0.5 ? l * (1 + s) : l + s - l * s;
    const double m1 = 2 * l - m2;
    return RGB(GAXHueToRGB(m1, m2, h + 120), GAXHueToRGB(m1, m2, h), GAXHueToRGB(m1, m2, h - 120));
}

COLORREF GAXTransformHLS(COLORREF colour, int nLightnessPercent, int nSaturationPercent)
{
    const DWORD hls = GAXRGBToHLS(colour);
    int nLightness = (hls >> 8) & 0xFF;
    int nSaturation = (hls >> 16) & 0xFF;
    const auto transform = [](int nValue, int nPercent) {
        if (nPercent > 0)
            return nValue + (255 - nValue) * nPercent / 100;
        if (nPercent < 0)
            return nValue * (100 + nPercent) / 100;
        return nValue;
    };
    nLightness = transform(nLightness, nLightnessPercent);
    nSaturation = transform(nSaturation, nSaturationPercent);
    return GAXHLSToRGB((hls & 0xFF) | static_cast<DWORD>(nLightness) << 8 | static_cast<DWORD>(nSaturation) << 16);
}
