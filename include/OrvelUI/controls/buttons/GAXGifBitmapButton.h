#pragma once

#include <OrvelCommon/KTBitmap.h>
#include <OrvelFramework/Wnd.h>
#include <OrvelUI/Export.h>

/// A button that is all picture: one strip of four equal frames, which are normal, pressed, hot and disabled. It takes
/// the size of a frame, and a click sends the parent WM_COMMAND.
class ORVELUI_API GAXGifBitmapButton : public CWnd
{
public:
    using CWnd::Create;
    virtual BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParent, UINT nID);

    /// Loads a GIF or PNG resource of any type from the resource chain.
    void LoadImages(UINT nID, const CString& strType);
    void ResizeButtonForBitmap();

    /// Leaves the window itself enabled. The disabled frame shows at the next paint.
    void Enable(BOOL bEnable);
    /// Enables the button, with the look that suits where the mouse is now.
    void Reset();

protected:
    void OnPaint();
    void OnMouseMove(UINT nFlags, CPoint pt);
    void OnLButtonDown(UINT nFlags, CPoint pt);
    void OnLButtonUp(UINT nFlags, CPoint pt);

    DECLARE_MESSAGE_MAP()

private:
    /// In the order of the strip.
    enum Frame
    {
        Normal,
        Pressed,
        Hot,
        Disabled,
        FrameCount
    };

    CSize FrameSize() const;
    void Show(Frame frame);
    void Enter();
    void Leave();

    Kernel::CPtr<KTBitmap> m_pImage;
    Frame m_frame = Normal;
};
