#pragma once

#include <OrvelCommon/KTBitmap.h>
#include <OrvelFramework/Controls.h>
#include <OrvelFramework/ScopedRestore.h>
#include <OrvelUI/Export.h>

#include <list>
#include <vector>

class GAXSpotlight;

/// Hears of each search that a spotlight announces.
class ORVELUI_API GAXSpotlightListener
{
public:
    /// The text is the source's `GetText`.
    virtual void OnListChanged(GAXSpotlight* pSource) = 0;

protected:
    ~GAXSpotlightListener() = default;
};

/// A search text and those who listen for it. Listeners are not owned, and must remove themselves before they go. One
/// may add or remove listeners while it is being told.
class ORVELUI_API GAXSpotlight
{
public:
    GAXSpotlight() = default;
    GAXSpotlight(const GAXSpotlight& other) = default;
    GAXSpotlight& operator=(const GAXSpotlight& other) = default;
    virtual ~GAXSpotlight() = default;

    /// The last text announced.
    CString GetText() const { return m_strText; }

    /// A listener that is there already is not added again.
    void AddListener(GAXSpotlightListener* pListener);
    void RemoveListener(GAXSpotlightListener* pListener);

    /// Keeps the text and tells every listener, in the order in which they were added.
    void AnnounceListChanged(const CString& text);

    /// Appends the words of the text to `words`, without emptying it first. A run of delimiters is one break.
    void GetWords(const wchar_t* pszDelimiters, std::list<CString>& words) const;

private:
    std::vector<GAXSpotlightListener*> m_listeners;
    CString m_strText;
    ObjectLife m_life;
};

/// A search field: one line in a rounded frame, with a magnifier or a cross at its right end and perhaps an arrow
/// beyond that. Listeners hear of searches; the parent hears nothing of the typing.
///
/// In live mode each change of the text is announced, and the cross clears the text. Otherwise typing announces
/// nothing, and a click on the magnifier announces the text and selects it for the next search. A click on the arrow
/// sends the parent WM_CONTEXTMENU, with the box's window and its bottom left corner on the screen.
class ORVELUI_API GAXSpotlightBox : public CEdit, public GAXSpotlight
{
public:
    /// The frame flags of CreateEx.
    static constexpr DWORD kDropArrow = 0x1;
    static constexpr DWORD kLiveSearch = 0x2;

    GAXSpotlightBox();
    ~GAXSpotlightBox() override;

    /// A live box without the arrow.
    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParent, UINT nID) override;
    using CEdit::CreateEx;
    BOOL CreateEx(DWORD dwFrameFlags, DWORD dwStyle, const RECT& rect, CWnd* pParent, UINT nID);

protected:
    /// These narrow a window rectangle to the magnifier's or cross's strip, or to the arrow's, which may be empty.
    void GetClearRect(CRect& rect) const;
    void GetArrowRect(CRect& rect) const;
    /// The frame and its images, in window coordinates.
    void Paint(CDC* pDC);
    void DrawSearch(CDC* pDC, const CRect& rect, bool bHot);
    void DrawClear(CDC* pDC, const CRect& rect, bool bHot);
    void DrawArrow(CDC* pDC, const CRect& rect, bool bHot);
    int ImageWidth() const { return kImageSize.cx; }
    int ImageHeight() const { return kImageSize.cy; }

    LRESULT OnPrint(WPARAM wParam, LPARAM lParam);
    void OnTextChanged();
    void OnTextWillChange();
    void OnNcCalcSize(BOOL bCalcValidRects, NCCALCSIZE_PARAMS* pParams);
    void OnNcPaint();
    LRESULT OnNcHitTest(CPoint ptScreen);
    void OnNcLButtonDown(UINT nHitTest, CPoint ptScreen);
    void OnMouseLeave();
    void OnNcMouseMove(UINT nHitTest, CPoint ptScreen);

    bool m_bButtonHot = false;
    bool m_bArrowHot = false;
    DWORD m_dwFrameFlags = 0;
    int m_nLastHitCode = 0;
    Kernel::CPtr<KTBitmap> m_pSearchImage;
    Kernel::CPtr<KTBitmap> m_pArrowImage;
    Kernel::CPtr<KTBitmap> m_pClearImage;

    DECLARE_MESSAGE_MAP()

private:
    static constexpr CSize kImageSize{16, 15};

    bool IsLive() const { return (m_dwFrameFlags & kLiveSearch) != 0; }
    bool HasArrow() const { return (m_dwFrameFlags & kDropArrow) != 0; }
    CRect FrameRect() const;
    CRect TextRect(CRect rcWindow) const;
    void DrawImage(CDC* pDC, const KTBitmap& image, const CRect& rect, bool bHot);
    void RepaintFrame();
};
