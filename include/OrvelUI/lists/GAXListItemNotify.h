#pragma once

#include <windows.h>

/// What the owner-drawn lists send with WM_NOTIFY about one of their items.
struct GAXListItemNotify
{
    NMHDR hdr;
    /// -1 for none.
    int nItem;
    /// The list's own object for the item, of the kind that the list's header names; null for no item.
    void* pItem;
    UINT nFlags;
    POINT pt;
};
