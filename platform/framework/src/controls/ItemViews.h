#pragma once

// What the list view and the tree view have in common.

#include <OrvelFramework/ImageList.h>
#include <OrvelFramework/String.h>

#include <cwchar>
#include <memory>
#include <vector>

/// Reads a text whose length the control does not tell, with ever more room until some is left over. `read` is given a
/// buffer and its capacity, and answers where the text is, which need not be that buffer.
template <class Reader>
CString ReadTextOfUnknownLength(Reader read)
{
    for (int nCapacity = MAX_PATH;; nCapacity *= 4)
    {
        std::vector<wchar_t> buffer(nCapacity);
        const LPCWSTR pszText = read(buffer.data(), nCapacity);
        if (!pszText || pszText == LPSTR_TEXTCALLBACK)
            return {};
        if (pszText != buffer.data() || static_cast<int>(wcsnlen(pszText, nCapacity)) < nCapacity - 1)
            return pszText;
    }
}

/// The state image of a check box: the first is empty and the second ticked.
inline UINT CheckBoxState(BOOL bChecked)
{
    return INDEXTOSTATEIMAGEMASK(bChecked ? 2 : 1);
}

/// A new owner for an image list that a control has made, or null when it made none.
inline CImageList* AdoptImageList(HIMAGELIST hImages)
{
    auto pImages = std::make_unique<CImageList>();
    return pImages->Attach(hImages) ? pImages.release() : nullptr;
}
