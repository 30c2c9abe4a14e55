#pragma once

#include <OrvelUI/Export.h>

#include <OrvelFramework/DC.h>
#include <OrvelFramework/GdiObjects.h>
#include <OrvelFramework/Wnd.h>

#include <memory>
#include <vector>

/// A bar with rounded top corners in one colour, with lines of text on it, each in its own font, place and colour.
/// It paints through a buffer of its own size, so it never flickers.
///
///     m_title.Create(this, CRect(0, 0, 400, 20), WS_CHILD | WS_VISIBLE);
///     m_title.SetTitle(new GAXTitleBar::tagTextLine{L"Layers", m_font, 5, 5, RGB(255, 255, 255)}, 1);
class ORVELUI_API GAXTitleBar : public CWnd
{
public:
    /// One line of text. The font stays the caller's, and must outlive the line.
    struct tagTextLine
    {
        CString text;
        HFONT hFont = nullptr;
        /// The top left of the text, in the bar's client area.
        int x = 0;
        int y = 0;
        COLORREF colour = 0;
    };

    explicit GAXTitleBar(DWORD colour = 0);
    ~GAXTitleBar() override;

    /// A child needs WS_CHILD. The window text is "TITLE" and the identifier 0.
    int Create(CWnd* pParent, CRect rect, DWORD dwStyle);

    /// Replaces the lines by one, which was made with new and becomes the bar's. The count is for hosts that once
    /// passed more: a line is only ever kept once.
    void SetTitle(tagTextLine* pLine, DWORD nCount);
    /// Deletes every line.
    void Empty();

protected:
    /// Draws the whole bar into the buffer and copies it to the context.
    void Paint(CDC& dc);

    void OnPaint();
    LRESULT OnPrintClient(WPARAM wParam, LPARAM lParam);
    void OnSize(UINT nType, int cx, int cy);

    DECLARE_MESSAGE_MAP()

private:
    void DrawBar();
    void DrawLine(const tagTextLine& line);

    /// The client area at the last WM_SIZE.
    CRect m_rcBar;
    COLORREF m_colour;
    CDC m_memoryDC;
    CBitmap m_buffer;
    CPen m_pen;
    CBrush m_brush;
    std::vector<std::unique_ptr<tagTextLine>> m_lines;
};
