#pragma once

#include <OrvelUI/Export.h>

#include <OrvelFramework/Geometry.h>
#include <OrvelFramework/Menu.h>
#include <OrvelFramework/String.h>

#include <memory>
#include <vector>

class CDC;

/// A pop-up menu whose items have a column of images beside their text, drawn in the classic menu colours. A derived
/// class says how large the images are and draws them.
///
/// The host makes the handle, adds the items and tracks the menu. Its owner window lets the menu measure and draw its
/// items, as any window of the framework does by default for a menu that has an object.
///
///     menu.CreatePopupMenu();
///     menu.AddMenuItem(MF_STRING, ID_EDIT_CUT, L"Cut", 0);
///     menu.TrackPopupMenu(TPM_RIGHTBUTTON, pt.x, pt.y, this);
class ORVELUI_API GAXImageMenu : public CMenu
{
public:
    /// What each item that is not a separator carries as its data. The menu owns it.
    struct ItemData
    {
        CString text;
        /// Negative for an item without an image.
        int nImage = -1;
        /// Negative until a derived class has made the disabled form of the image.
        int nDisabledImage = -1;
    };

    /// The room between an image and its column's edge.
    static constexpr int s_gap = 2;

    GAXImageMenu() = default;
    ~GAXImageMenu() override;

    /// Appends an item, owner-drawn unless it is a separator, and answers what AppendMenu does. A text that has a line
    /// feed shows only what follows it, so a command's "prompt\ntip" string gives its tip. With MF_POPUP the
    /// identifier is the sub-menu's handle.
    int AddMenuItem(UINT nFlags, UINT_PTR nID, LPCWSTR pszText, int nImage, int nDisabledImage = -1);
    /// The same with the text of a string resource.
    int AddMenuItem(UINT nFlags, UINT_PTR nID, UINT nStringID, int nImage, int nDisabledImage = -1);

protected:
    void DrawItem(LPDRAWITEMSTRUCT pItem) override;
    void MeasureItem(LPMEASUREITEMSTRUCT pItem) override;

    /// The size of every image; 0 by 0 when there are none.
    virtual CSize GetImageSize() const = 0;
    /// Draws the item's image, or its disabled form, with its top left at the point.
    virtual void DrawImage(CDC& dc, ItemData* pData, CPoint ptTopLeft, bool bDisabled) const = 0;

private:
    std::vector<std::unique_ptr<ItemData>> m_items;
};
