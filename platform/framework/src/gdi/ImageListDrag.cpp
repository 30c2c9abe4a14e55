#include <OrvelFramework/ImageListDrag.h>

#include <OrvelFramework/Wnd.h>

#include <utility>

void ImageListDrag::Start(CWnd& wnd)
{
    End();
    m_hWnd = wnd.m_hWnd;
    ::SetWindowSubclass(m_hWnd, WatchWindow, reinterpret_cast<UINT_PTR>(this), reinterpret_cast<DWORD_PTR>(this));
}

void ImageListDrag::HidePointer()
{
    if (IsRunning() && !m_bPointerHidden)
    {
        ::ShowCursor(FALSE);
        m_bPointerHidden = true;
    }
}

BOOL ImageListDrag::BeginImage(HIMAGELIST hImages, int nImage, CPoint hotSpot)
{
    if (!IsRunning() || !::ImageList_BeginDrag(hImages, nImage, hotSpot.x, hotSpot.y))
        return FALSE;
    m_bImageBegun = true;
    return TRUE;
}

BOOL ImageListDrag::Enter(const CWnd* pLockedWnd, CPoint pt)
{
    if (!IsRunning())
        return FALSE;
    Leave();
    m_hLockedWnd = HandleOf(pLockedWnd);
    m_bEntered = ::ImageList_DragEnter(m_hLockedWnd, pt.x, pt.y);
    return m_bEntered;
}

void ImageListDrag::Leave()
{
    if (std::exchange(m_bEntered, false))
        ::ImageList_DragLeave(m_hLockedWnd);
}

void ImageListDrag::CaptureMouse()
{
    if (IsRunning())
    {
        ::SetCapture(m_hWnd);
        m_bCaptured = true;
    }
}

void ImageListDrag::End()
{
    const HWND hWnd = std::exchange(m_hWnd, nullptr);
    if (!hWnd)
        return;
    ::RemoveWindowSubclass(hWnd, WatchWindow, reinterpret_cast<UINT_PTR>(this));
    Leave();
    if (std::exchange(m_bImageBegun, false))
        ::ImageList_EndDrag();
    if (std::exchange(m_bPointerHidden, false))
        ::ShowCursor(TRUE);
    // Last, and without touching the owner afterwards: the window hears of the loss at once, and its handler may start
    // something else or delete the owner.
    if (std::exchange(m_bCaptured, false) && ::GetCapture() == hWnd)
        ::ReleaseCapture();
}

LRESULT CALLBACK ImageListDrag::WatchWindow(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                            DWORD_PTR dwData)
{
    // Before the window's own handler, which may delete the owner.
    if (message == WM_DESTROY)
        reinterpret_cast<ImageListDrag*>(dwData)->End();
    return ::DefSubclassProc(hWnd, message, wParam, lParam);
}
