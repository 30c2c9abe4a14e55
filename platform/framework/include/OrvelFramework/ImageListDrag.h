#pragma once

#include <OrvelFramework/Base.h>
#include <OrvelFramework/Geometry.h>

class CWnd;

/// Owns what a window takes for a drag of an image-list picture: the picture itself, the mouse capture and the hidden
/// system pointer. The picture and the pointer's display count belong to the thread, not to the window, so whatever
/// the drag took is given back by `End`, by the owner's destruction, and by the window's destruction, whichever comes
/// first. Only one picture is dragged at a time in a thread.
///
///     m_drag.Start(*this);
///     m_drag.HidePointer();
///     m_drag.BeginImage(m_images, nImage, hotSpot);
///     m_drag.Enter(this, pt);
///     m_drag.CaptureMouse();
///     ...
///     m_drag.End();
///
/// Each step is optional, and `End` gives back only what was taken: a capture that the window held before the drag
/// stays with it, unless the drag asked for the mouse too. The window hears of the capture's loss last, once the rest
/// has gone back.
///
/// The drag lives across messages and belongs to the window object, not to a call, so it holds the mouse itself rather
/// than through a `ScopedCapture`: a fault that the guard of a `KTWndT` stops leaves the drag whole, to end as it would
/// have ended.
class ORVELFRAMEWORK_API ImageListDrag
{
public:
    ImageListDrag() = default;
    ~ImageListDrag() { End(); }
    ImageListDrag(const ImageListDrag&) = delete;
    ImageListDrag& operator=(const ImageListDrag&) = delete;

    /// Starts a drag for the window, which then watches for the window's destruction. A drag that runs is ended
    /// first.
    void Start(CWnd& wnd);
    bool IsRunning() const { return m_hWnd != nullptr; }

    /// Hides the system pointer until the drag ends.
    void HidePointer();
    /// Drags the image, held at its hot spot. The system copies it, so the list may go during the drag.
    BOOL BeginImage(HIMAGELIST hImages, int nImage, CPoint hotSpot);
    /// Shows the picture over the locked window at a point relative to the corner of the window's frame; a null
    /// window is the desktop, whose points are screen points. The window's painting is locked until `Leave`.
    BOOL Enter(const CWnd* pLockedWnd, CPoint pt);
    /// Takes the picture off the locked window, so that the window can paint; `Enter` brings it back.
    void Leave();
    /// Gives the mouse to the window.
    void CaptureMouse();

    /// Gives back what the drag took: the picture, the capture while the window still holds it, and the pointer.
    void End();

private:
    static LRESULT CALLBACK WatchWindow(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR uId,
                                        DWORD_PTR dwData);

    HWND m_hWnd = nullptr;
    HWND m_hLockedWnd = nullptr;
    bool m_bImageBegun = false;
    bool m_bEntered = false;
    bool m_bCaptured = false;
    bool m_bPointerHidden = false;
};
