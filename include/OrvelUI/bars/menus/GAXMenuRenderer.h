#pragma once

#include <OrvelFramework/GdiObjects.h>
#include <OrvelFramework/String.h>
#include <OrvelUI/Export.h>

#include <utility>

class CDC;
class GAXBitmapManager;

/// Measures and paints owner-drawn menu items from their records: pop-up items with an image column, check marks,
/// separators and a right-aligned shortcut column, and the items of a menu bar. Colours, backgrounds and fonts come
/// from the style "menu" and its children ("selected", "icon", "text", "separator", "bar" with "selected" and
/// "hover"), and otherwise from the system.
class ORVELUI_API GAXMenuRenderer
{
public:
    /// What the renderer knows of an item; its address is the item's data. A record is owned by the menu manager or
    /// by the pop-up menu that made it. Only live records count as such: other item data is left to its owner.
    struct ORVELUI_API MenuItemInfo
    {
        MenuItemInfo();
        ~MenuItemInfo();
        MenuItemInfo(const MenuItemInfo&) = delete;
        MenuItemInfo& operator=(const MenuItemInfo&) = delete;

        /// The item's text after the text filter, with its "&" marker.
        CString m_strText;
        /// kPopupCommand for an item that opens a sub-menu; 0 for a separator.
        UINT m_nCommandID = 0;
        /// The command whose image is drawn; 0 for the item's own.
        int m_nBitmapID = 0;
        /// The lower-case character after the first "&", or 0.
        WCHAR m_chMnemonic = 0;
        bool m_bBold = false;
        /// Drawn as an item of a menu bar.
        bool m_bTopLevel = false;
    };

    /// The command identifier of a record whose item opens a sub-menu.
    static constexpr UINT kPopupCommand = 0xFFFFFFFF;

    /// The record that an item's data points to, or null when the data is something else.
    static MenuItemInfo* RecordOf(ULONG_PTR nItemData);

    /// The lower-case character after the first "&" of a text, or 0 when there is none or the "&" ends the text. A
    /// doubled "&" therefore gives "&".
    static WCHAR MnemonicOf(const CString& strText);

    GAXMenuRenderer();
    GAXMenuRenderer(const GAXMenuRenderer&) = delete;
    GAXMenuRenderer& operator=(const GAXMenuRenderer&) = delete;

    /// 0 for anything but a menu item with a record, and then the menu's owner is left to measure it; 1 for an item
    /// without any data, which keeps its sizes.
    int OnMeasureItem(MEASUREITEMSTRUCT* pItem);
    /// 0 for anything but a menu item with a record; 1 for an item without any data, which is not drawn.
    int OnDrawItem(DRAWITEMSTRUCT* pItem);

    /// The menu font: the style's "menu" font before Windows 6, else the system's.
    LOGFONTW GetMenuLogFont() const;
    LOGFONTW GetDefaultMenuLogFont() const { return GetMenuLogFont(); }

    /// Command images; null for none. The cache stays the caller's.
    GAXBitmapManager* GetBitmapManager() const { return m_pBitmapManager; }
    void SetBitmapManager(GAXBitmapManager* pManager) { m_pBitmapManager = pManager; }

    /// Whether menu-bar items use the style's backgrounds and bar font.
    bool GetShouldDrawSkinMenuBar() const { return m_bDrawSkinMenuBar; }
    void SetShouldDrawSkinMenuBar(bool bDraw) { m_bDrawSkinMenuBar = bDraw; }

private:
    using ImagePair = std::pair<HBITMAP, CPoint>;

    void DrawPopupItem(CDC& dc, const DRAWITEMSTRUCT& item, const MenuItemInfo& record);
    void DrawBarItem(CDC& dc, const DRAWITEMSTRUCT& item, const MenuItemInfo& record) const;
    ImagePair ImageOf(const DRAWITEMSTRUCT& item, const MenuItemInfo& record, const MENUITEMINFO& info,
                      bool bHasSubMenu) const;
    /// The text with a tab and the command's shortcut, when it has one.
    static CString TextWithShortcut(const MenuItemInfo& record);

    void DrawMenuBackground(CDC* pDC, CRect rcIcon, CRect rcText, bool bHighlighted);
    void DrawMenuCheckBackground(CDC* pDC, CRect rc);
    void DrawMenuSeparator(CDC* pDC, CRect rc);
    void DrawMenuIcon(CDC* pDC, CRect rc, ImagePair image);
    void DrawMenuText(CDC* pDC, CRect rc, CString strText, bool bDefault, bool bBold, bool bSelected, bool bDisabled);
    void DrawMenuBarItem(CDC* pDC, const RECT* pRect, const CString& strText, bool bSelected, bool bHot, bool bInactive,
                         bool bDisabled, bool bHideAccelerators) const;
    void LoadCheckBitmaps();

    int m_nImageWidth = 16;
    int m_nImageHeight = 15;
    CBitmap m_checkMark;
    CBitmap m_radioMark;
    GAXBitmapManager* m_pBitmapManager = nullptr;
    bool m_bDrawSkinMenuBar = true;
};

// Colours in hue, lightness and saturation, packed as hue (degrees * 255 / 360) in the low byte, then lightness and
// saturation (0 to 255). Each conversion to a byte rounds down.

ORVELUI_API DWORD GAXRGBToHLS(COLORREF colour);
ORVELUI_API COLORREF GAXHLSToRGB(DWORD hls);
/// One channel, 0 to 255, from the two lightness bounds and a hue in degrees.
ORVELUI_API int GAXHueToRGB(double dM1, double dM2, double dHue);
/// A positive percentage raises lightness towards white; a negative one scales lightness or saturation down.
ORVELUI_API COLORREF GAXTransformHLS(COLORREF colour, int nLightnessPercent, int nSaturationPercent);
