#pragma once

#include <OrvelUI/colour/swatches/GAXSwatchCell.h>
#include <OrvelUI/colour/swatches/GAXSwatchWnd.h>

#include <OrvelCommon/KTFFDocument.h>

/// A cell that shows the stored preview of one document, scaled to fit with its ratio kept, above the document's
/// title; a selected one has a sunken frame. A document that cannot be read, or has no preview, gives a cell without
/// contents, which a gallery refuses. Cells sort by their titles, ordinally.
class ORVELUI_API GAXKTFFSwCell : public GAXSwatchCell
{
public:
    GAXKTFFSwCell();
    /// Reads the document at that path.
    explicit GAXKTFFSwCell(const wchar_t* pszPath);
    ~GAXKTFFSwCell() override;

    void Paint(CDC* const pDC, CRect rc, tagPaintInfo info) override;
    /// The cell has no tooltip or status text.
    void ToolTip(CString& text, int& bShow) override;
    void StatusHint(CString& text, int& bShow) override;
    void SetParentSwatch(const GAXSwatchWnd* const pSwatch) override;
    /// Whether the document's preview was read.
    BOOL ValidContents() override { return m_pPreview != nullptr; }
    /// Against a cell of another kind, neither equal nor less.
    BOOL operator==(const GAXSwatchCell& other) const override;
    BOOL operator<(const GAXSwatchCell& other) const override;
    /// Only the preview travels with the mouse.
    void EditDragMask(CDC& dcMask, CRect* pRect) override;

    /// The title from the document's summary.
    virtual const CString& GetKTFFName() const { return m_strName; }
    virtual const CString& GetKTFFPath() const { return m_strPath; }

    /// The preview, which stays the cell's; null without one.
    const KTFFPreview* GetPreview() const { return m_pPreview; }

protected:
    virtual void PaintBorder(CDC* pDC, CRect* pRect);
    virtual void DrawCellName(CDC* pDC, CString& strName, CRect& rc);

    /// Answers whether a preview was read.
    bool LoadPreview(const wchar_t* pszPath);
    /// Where the preview goes in a cell rectangle.
    void CalculatePreviewPos(CRect& rc);
    CString ExtractFileNameFromPath(const CString& strPath);
    CString ExtractTitleFromName(const CString& strFileName);

    KTFFPreview* m_pPreview = nullptr;
    CString m_strName;
    CString m_strPath;
    CString m_strFileName;
    CString m_strTitle;

    /// The height of a line of the name, measured once for all cells.
    static int NameLineHeight();
};

/// A gallery of document previews, 116 by 146 pixels each at 96 DPI, that takes only cells with a preview.
class ORVELUI_API GAXKTFFSwWnd : public GAXSwatchWnd
{
    DECLARE_DYNAMIC(GAXKTFFSwWnd)

public:
    using GAXSwatchWnd::Create;
    virtual BOOL Create(const CWnd* const pParent, CRect rc, GAXSwatchWnd::ScrollBarLook look, UINT nID);
    /// Sized for no cells, so 0 pixels high until the caller sizes it.
    virtual BOOL Create(const CWnd* const pParent, CPoint pt, GAXSwatchWnd::ScrollBarLook look, long lColumns,
                        UINT nID);

    /// Refuses (answers 0 for) a cell without contents, which then stays the caller's.
    BOOL AddCell(long lIndex, GAXSwatchCell* const pCell) override;
    /// Cells draw their own frames.
    void PaintBorder(CDC* const, const GAXSwatchCell* const, CRect, CRect, tagBorderInfo) override {}

    /// A cell's size on a 96 DPI screen. The gallery makes its cells larger in step with the screen's resolution
    /// (`GAXUtil::ScaleToScreen`); `GetCellDim` gives their size once it is created.
    static constexpr long kCellWidth = 116;
    static constexpr long kCellHeight = 146;

protected:
    DECLARE_MESSAGE_MAP()

private:
    static GAXSwatchWnd::tagCreateAppearance Appearance(GAXSwatchWnd::ScrollBarLook look);
};

/// One preview at the largest size of its ratio that fits, on white, or a centred text ("No Preview") without one.
/// It can take the place of a dialog's control:
///
///     m_preview.CreateOver(this, IDC_PREVIEW_PLACE);
///     KTFFPreview* pPreview = nullptr;
///     if (KTFFStorage(path, 1).StoragePreview(pPreview, nullptr, 1))
///         m_preview.SetPreview(pPreview);
class ORVELUI_API GAXKTFFPreviewWnd : public CWnd
{
public:
    GAXKTFFPreviewWnd();
    ~GAXKTFFPreviewWnd() override;

    /// Hides the descendant of `pParent` with that ID and takes its place, rectangle and ID. FALSE when there is no
    /// such control or this window cannot be made (the control then stays hidden).
    BOOL CreateOver(CWnd* pParent, UINT nID);

    /// Takes ownership of the preview, or shows the text for null, and deletes the one before.
    virtual void SetPreview(KTFFPreview* pPreview);
    /// Shows that text from now on in place of a preview, and drops the preview.
    virtual void SetNoPreview(const CString& text);
    virtual void OnPaint();

    KTFFPreview* GetPreview() { return m_pPreview; }

protected:
    BOOL OnEraseBkgnd(CDC* pDC);

    DECLARE_MESSAGE_MAP()

    KTFFPreview* m_pPreview = nullptr;
    CString m_strNoPreview;
};
