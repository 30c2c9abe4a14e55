#pragma once

#include <OrvelCommon/KTBmpWrite.h>
#include <OrvelCommon/KTMultiBitmap.h>
#include <OrvelFramework/Collections.h>
#include <OrvelFramework/Controls.h>
#include <OrvelUI/Export.h>

#include <memory>
#include <vector>

/// A grid of equal cells to pick from, each a sample that a derived class paints (a pattern, a brush, a line style),
/// with an optional label under it. Each sample is painted once into a bitmap, which is then copied. The window keeps
/// to a whole number of cells.
///
/// Create or subclass it owner-drawn, with fixed height, and multi-column: LBS_OWNERDRAWFIXED | LBS_MULTICOLUMN.
class ORVELUI_API GAXMcListBox : public CListBox
{
    DECLARE_DYNCREATE(GAXMcListBox)

public:
    GAXMcListBox();
    ~GAXMcListBox() override;

    /// Divides the window's first size into rows and columns; with fewer than 1 column, as many as fit cells that are
    /// about square. Rows must leave each at least one pixel; a contract fault leaves the layout as it was.
    void SetArraySize(int nRows, int nColumns);
    /// Each side at least one pixel; a contract fault leaves the layout as it was.
    void SetItemSize(CSize size);
    CSize GetItemSize() const { return CSize(m_nItemWidth, m_nItemHeight); }
    /// The number of items.
    int GetSize() const { return static_cast<int>(m_cache.size()); }

    /// Empties the list, the samples and the labels.
    virtual void ResetContent();

    void SetIsShowLabels(int bShow) { m_bShowLabels = bShow; }
    int IsShowLabels() const { return m_bShowLabels; }
    virtual void SetLabel(int nIndex, const wchar_t* pszLabel);
    /// A negative index names the selection; empty where there is no label.
    CString GetLabel(int nIndex) const;

    void DrawItem(LPDRAWITEMSTRUCT pItem) override;

protected:
    /// Adds a cell, whose sample is painted when it is first shown, and answers its index.
    int AddItem();
    /// Paints the cell's sample again when it is next shown. An index outside the cells throws CInvalidArgException.
    void ClearCache(int nIndex);
    int IsCacheClear(int nIndex) const;

    /// The window's size when the layout was first worked out, which all later layout divides.
    CSize GetBaseWindowSize();
    /// Makes the window a whole number of cells wide and high.
    void AdjustWindowSize();

    /// Copies the cell's sample, painting it first when it is not kept.
    virtual void DrawInner(CDC* pDC, const CRect& rect, int nIndex);
    /// Paints the cell's sample at the rectangle; a derived class must provide it.
    virtual void DrawSample(CDC* pDC, const CRect& rect, int nIndex);
    /// Draws the label in its band under the sample.
    virtual void DrawLabel(CDC* pDC, const CRect& rect, int nIndex, LPDRAWITEMSTRUCT pItem);
    virtual int GetLabelHeight(CDC* pDC, LPDRAWITEMSTRUCT pItem);

    HBRUSH CtlColor(CDC* pDC, UINT nCtlColor);

    DECLARE_MESSAGE_MAP()

private:
    int CacheIndex(int nIndex) const;

    int m_bShowLabels = 0;
    int m_nItemWidth = -1;
    int m_nItemHeight = -1;
    int m_nBaseWidth = -1;
    int m_nBaseHeight = -1;
    CStringArray m_labels;
    std::vector<std::unique_ptr<KTBmpWrite>> m_cache;
};

/// A grid of the images of one bitmap resource, one item for each image.
///
/// Create or subclass it owner-drawn, with fixed height, without strings, and multi-column.
class ORVELUI_API GAXMcBmpListBox : public CListBox
{
    DECLARE_DYNCREATE(GAXMcBmpListBox)

public:
    GAXMcBmpListBox();
    ~GAXMcBmpListBox() override;

    /// Takes the images from the bitmap, laid out as KTMultiBitmap reads them, and fits the window to whole images. A
    /// bitmap that does not load is a contract fault, and leaves the list as it was.
    void Init(UINT nBitmapID, int nColumns, int nRows, int nGap);
    const KTMultiBitmap* GetImages() const { return m_pImages.get(); }

    void DrawItem(LPDRAWITEMSTRUCT pItem) override;
    void MeasureItem(LPMEASUREITEMSTRUCT pItem) override;

protected:
    HBRUSH CtlColor(CDC* pDC, UINT nCtlColor);

    DECLARE_MESSAGE_MAP()

private:
    std::unique_ptr<KTMultiBitmap> m_pImages;
};
