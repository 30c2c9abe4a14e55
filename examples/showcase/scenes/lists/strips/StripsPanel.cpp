/*
 * Shows three item controls side by side: a strip of page thumbnails, a colour palette and a
 * font's characters. OnInitDialog creates each one in the place of a frame and fills the strip
 * with PageThumb items, which draw themselves when the strip asks. The strip and the characters
 * report through OnNotify, while the palette reports a selection through the message map and a
 * copy command through its onCopy callback. A drag in the strip spans several notifications, which
 * AnnouncePages joins with the flag m_bMoved.
 */
#include "StripsIds.h"

#include <app/Scene.h>
#include <scenes/lists/ListsPanel.h>

#include <OrvelCommon/KTGuiFont.h>
#include <OrvelFramework/DC.h>
#include <OrvelFramework/Menu.h>
#include <OrvelUI/foundation/GAXUtil.h>
#include <OrvelUI/lists/boxes/GAXFontSetWnd.h>
#include <OrvelUI/lists/boxes/GAXItemWnd.h>
#include <OrvelUI/lists/strips/GAXStripCtrl.h>

#include <array>

namespace Showcase
{
namespace
{
constexpr int kPageMargin = 6;
constexpr int kShadow = 3;

/// A page of a document as a thumbnail: a sheet with a few lines of text and its number.
class PageThumb : public GAXStripCtrlInfo
{
public:
    PageThumb(const CString& name, int nLines) : m_name(name), m_nLines(nLines) {}

    // Paints from back to front: background, shadow, sheet, lines, then the name. Where several
    // states are set, selected wins over hot, and hot over the drag image.
    void Draw(CDC* pDC, CRect rect, UINT nState) override
    {
        if (nState & kSelected)
            pDC->FillSolidRect(rect, ::GetSysColor(COLOR_HIGHLIGHT));
        else if (nState & kHot)
            pDC->FillSolidRect(
                rect, GAXUtil::GetColourBlend(::GetSysColor(COLOR_HIGHLIGHT), ::GetSysColor(COLOR_WINDOW), 0.25));
        else if (!(nState & kDragImage))
            pDC->FillSolidRect(rect, ::GetSysColor(COLOR_WINDOW));
        else
            pDC->FillSolidRect(rect, ::GetSysColor(COLOR_BTNFACE));

        const int nNumber = KTGuiFont::Instance()->GetFontHeight() + 2;
        const int nMargin = Scaled(kPageMargin);
        const int nShadow = Scaled(kShadow);
        // The sheet leaves a margin around it and a band for the name below. In a 90 by 120 cell
        // at 96 DPI, with a font height of 13, it runs from 6 to 84 across and from 6 to 99 down.
        // Cells too small for a sheet keep just their background.
        CRect sheet(rect.left + nMargin, rect.top + nMargin, rect.right - nMargin, rect.bottom - nMargin - nNumber);
        if (sheet.Width() < 4 || sheet.Height() < 4)
            return;
        // Drawn before the sheet, which then covers all but the offset edge at the right and
        // bottom.
        pDC->FillSolidRect(sheet.left + nShadow, sheet.top + nShadow, sheet.Width(), sheet.Height(),
                           ::GetSysColor(COLOR_BTNSHADOW));
        pDC->FillSolidRect(sheet, RGB(255, 255, 255));
        pDC->Draw3dRect(sheet, ::GetSysColor(COLOR_3DDKSHADOW), ::GetSysColor(COLOR_3DDKSHADOW));
        DrawLines(pDC, sheet);

        const ScopedSelect font(*pDC, KTGuiFont::Instance());
        pDC->SetBkMode(TRANSPARENT);
        pDC->SetTextColor(::GetSysColor(nState & kSelected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
        CRect label(rect.left, sheet.bottom + 1, rect.right, rect.bottom - 1);
        pDC->DrawText(m_name, label, DT_CENTER | DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS);
    }

    /// Portrait pages.
    int GetWidth(int nHeight) override { return nHeight * 3 / 4; }

    const CString& GetName() const { return m_name; }

private:
    void DrawLines(CDC* pDC, const CRect& sheet) const
    {
        const COLORREF ink = RGB(150, 160, 180);
        const int nLeft = sheet.left + 4;
        const int nWidth = sheet.Width() - 8;
        if (nWidth <= 0)
            return;
        pDC->FillSolidRect(nLeft, sheet.top + 4, nWidth * 2 / 3, 3, RGB(70, 90, 140));
        for (int nLine = 0; nLine < m_nLines; ++nLine)
        {
            // Lines start below the heading bar, 4 pixels apart, and stop short of the sheet's
            // lower edge. A small thumbnail may thus show fewer than m_nLines.
            const int y = sheet.top + 11 + nLine * 4;
            if (y + 2 > sheet.bottom - 3)
                break;
            // Every third line is half as long, like the end of a paragraph.
            pDC->FillSolidRect(nLeft, y, nLine % 3 == 2 ? nWidth / 2 : nWidth, 1, ink);
        }
    }

    CString m_name;
    int m_nLines;
};

/// A palette of colours in eight hues and eight shades, as many to a row as fit, which gives each one's values as a
/// tip.
class Palette : public GAXItemWnd
{
public:
    Palette()
    {
        for (int nColour = 0; nColour < kCount; ++nColour)
        {
            const int nHue = nColour % 8;
            const int nShade = nColour / 8;
            // The index runs through the hues first, so item 10 is hue 2 in shade 1. The level
            // falls from 255 in shade 0 to 87 in shade 7, while the amount added to every channel
            // falls from 98 to 0. The first red is therefore 255, 98, 98 and the last 87, 0, 0.
            const int nLevel = 255 - nShade * 24;
            const std::array<int, 3> channels[] = {{1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0, 1, 1},
                                                   {0, 0, 1}, {1, 0, 1}, {1, 1, 1}, {1, 2, 0}};
            // The limit matters because RGB keeps just the low byte of each channel: 255 + 98 =
            // 353 would come out as 97.
            const auto level = [&](int nChannel) { return std::min(255, nChannel * nLevel + (7 - nShade) * 14); };
            m_colours[nColour] = RGB(level(channels[nHue][0]), level(channels[nHue][1]), level(channels[nHue][2]));
        }
    }

    int GetItemCount() const override { return kCount; }
    CSize GetItemSize() const override { return CSize(Scaled(kSide), Scaled(kSide)); }
    // An index out of range, such as the -1 of an empty selection, gives 0, which is black.
    COLORREF GetColour(int nItem) const { return nItem >= 0 && nItem < kCount ? m_colours[nItem] : 0; }

    static CString Describe(COLORREF colour)
    {
        CString text;
        text.Format(L"Red %d, green %d, blue %d", GetRValue(colour), GetGValue(colour), GetBValue(colour));
        return text;
    }

protected:
    void OnDrawItem(CDC* pDC, int nItem, const CRect& rect, const CRect& rcUpdate) override
    {
        CRect swatch = rect;
        swatch.DeflateRect(2, 2);
        if (nItem == GetCurSel())
        {
            pDC->FillSolidRect(rect, ::GetSysColor(COLOR_HIGHLIGHT));
            // The further pixel widens the highlight around the chosen swatch: at 96 DPI it is 16
            // pixels wide instead of 18.
            swatch.DeflateRect(1, 1);
        }
        pDC->FillSolidRect(swatch, m_colours[nItem]);
        pDC->Draw3dRect(swatch, ::GetSysColor(COLOR_BTNSHADOW), ::GetSysColor(COLOR_BTNSHADOW));
        GAXItemWnd::OnDrawItem(pDC, nItem, rect, rcUpdate);
    }
    void GetToolTipText(int nItem, CString& text) override { text = Describe(GetColour(nItem)); }
    void OnContextMenuItem(CMenu& menu, int) override
    {
        menu.AppendMenu(MF_STRING, ID_STRIPS_COPY_COLOUR, L"&Copy Color Values");
    }
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override
    {
        // The command carries no item, so the current selection is used. An empty onCopy would
        // throw if called; without one the command goes on to the base class.
        if (LOWORD(wParam) == ID_STRIPS_COPY_COLOUR && onCopy)
        {
            onCopy(GetCurSel());
            return TRUE;
        }
        return GAXItemWnd::OnCommand(wParam, lParam);
    }

public:
    std::function<void(int)> onCopy;

private:
    static constexpr int kCount = 64;
    /// A swatch's side at 96 DPI.
    static constexpr int kSide = 22;
    COLORREF m_colours[kCount] = {};
};

/// A strip of a document's pages, with its cover in the balcony; a palette; and the characters of a font.
class StripsPanel : public ListsPanel
{
public:
    StripsPanel() : ListsPanel(IDD_STRIPS) {}

protected:
    BOOL OnInitDialog() override
    {
        ListsPanel::OnInitDialog();
        m_pages.CreateFromStatic(IDC_STRIPS_PAGES, this, GAXStripCtrl::kToolTips);
        TakePlace(m_pages);
        m_pages.SetGap(4);
        m_pages.SetDragOverGap(12);
        m_pages.SetEmptyText(L"No pages");
        m_pages.AddItemToBalcony(new PageThumb(L"Cover", 2), -1, false);
        for (int nPage = 1; nPage <= 12; ++nPage)
        {
            CString name;
            name.Format(L"%d", nPage);
            // Multiplication and remainder come before the addition, so the lines vary between 4
            // and 12: page 1 has 9, page 2 has 5 and page 7 has 12.
            m_pages.AddItem(new PageThumb(name, 4 + nPage * 5 % 9), -1, false);
        }
        m_pages.UpdateWnd();

        CRect rcPalette = Vacate(IDC_STRIPS_SWATCHES);
        m_palette.Create(rcPalette, this, IDC_STRIPS_SWATCHES,
                         WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_VSCROLL | WS_HSCROLL, WS_EX_CLIENTEDGE);
        TakePlace(m_palette);
        // The callback holds a bare pointer to the panel, which is sound because the palette is
        // the panel's own member.
        m_palette.onCopy = [this](int nItem) { Announce(L"Copied: " + Palette::Describe(m_palette.GetColour(nItem))); };

        const CString face = KTGuiFont::Instance()->GetLogFont().lfFaceName;
        SetDlgItemText(IDC_STRIPS_FACE, face);
        m_characters.SetFontFace(face);
        m_characters.Create(nullptr, L"", WS_CHILD | WS_VISIBLE | WS_BORDER, Vacate(IDC_STRIPS_CHARACTERS), this,
                            IDC_STRIPS_CHARACTERS);
        TakePlace(m_characters);
        return TRUE;
    }

    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override
    {
        auto* pHeader = reinterpret_cast<NMHDR*>(lParam);
        if (pHeader->idFrom == IDC_STRIPS_PAGES)
        {
            // Tooltip requests arrive under the strip's id too but carry another structure, so
            // they have to be picked out before the cast to GAXStripNotify.
            if (pHeader->code == TTN_GETDISPINFOW)
                return NamePage(*reinterpret_cast<NMTTDISPINFOW*>(lParam));
            AnnouncePages(*reinterpret_cast<const GAXStripNotify*>(lParam));
        }
        else if (pHeader->idFrom == IDC_STRIPS_CHARACTERS && pHeader->code == static_cast<UINT>(NM_CLICK))
        {
            CString text;
            const int nChar = m_characters.GetCurrentCharacter();
            text.Format(L"Character: %c (%d)", static_cast<wchar_t>(nChar), nChar);
            Announce(text);
        }
        return ListsPanel::OnNotify(wParam, lParam, pResult);
    }

private:
    static CString NameOf(const GAXStripCtrlInfo* pItem)
    {
        // The cast is unchecked and relies on the strip being given PageThumb items and nothing
        // else. A null item stays null and is named as no page.
        const auto* pPage = static_cast<const PageThumb*>(pItem);
        return pPage ? pPage->GetName() : CString(L"no page");
    }

    BOOL NamePage(NMTTDISPINFOW& info) const
    {
        if (const auto* pPage = reinterpret_cast<const PageThumb*>(info.lParam))
        {
            // The tooltip gets a pointer, not a copy, so the text has to outlive this call; a
            // local string would be gone when the tip is drawn. The name compared here has to
            // match the one given to the cover in OnInitDialog.
            m_strTip = pPage->GetName() == L"Cover" ? CString(L"The cover") : L"Page " + pPage->GetName();
            info.lpszText = const_cast<LPWSTR>(static_cast<LPCWSTR>(m_strTip));
        }
        return TRUE;
    }

    CString PageOrder() const
    {
        CString order;
        for (int nPage = 0; nPage < m_pages.GetItemCount(); ++nPage)
            order += (nPage ? L", " : L"") + NameOf(m_pages.GetItem(nPage));
        return order;
    }

    // Turns the strip's notifications into announcements. A move sets m_bMoved, which silences
    // selection changes until NM_STRIP_CANCELDRAG announces the new order and clears the flag. A
    // drag that ends without a move announces nothing.
    void AnnouncePages(const GAXStripNotify& notify)
    {
        switch (notify.hdr.code)
        {
        case NM_STRIP_SELCHANGE:
            // After a move the new order is the news.
            if (m_bMoved)
                return;
            return Announce(notify.nIndex == -1 ? CString(L"No page chosen") : L"Page chosen: " + NameOf(notify.pItem));
        case NM_STRIP_ITEMMOVED:
            m_bMoved = true;
            return;
        case NM_STRIP_CANCELDRAG:
            if (m_bMoved)
                Announce(L"Pages: " + PageOrder());
            m_bMoved = false;
            return;
        case NM_STRIP_LBUTTONDBLCLK:
            return Announce(L"Page opened: " + NameOf(notify.pItem));
        default:
            return;
        }
    }

    void OnSelectColour() { Announce(L"Color: " + Palette::Describe(m_palette.GetColour(m_palette.GetCurSel()))); }

    GAXStripCtrl m_pages;
    Palette m_palette;
    GAXFontSetWnd m_characters;
    mutable CString m_strTip;
    bool m_bMoved = false;

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(StripsPanel, ListsPanel)
    ON_LBN_SELCHANGE(IDC_STRIPS_SWATCHES, &StripsPanel::OnSelectColour)
END_MESSAGE_MAP()

const ListsPanels::Entry<StripsPanel> entry(6);
} // namespace
} // namespace Showcase
