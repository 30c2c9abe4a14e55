#pragma once

#include <OrvelCommon/KTAngle.h>
#include <OrvelFramework/Wnd.h>
#include <OrvelUI/Export.h>

/// Shows a slant, such as that of a hatching, as a line through its centre. It takes no input, and should be square.
class ORVELUI_API GAXAngleDisplay : public CWnd
{
public:
    BOOL Create(CWnd* pParent, const CRect& rc, UINT nID, bool bVisible);

    /// Clockwise from the horizontal.
    void SetAngle(KTAngle angle);

protected:
    void OnPaint();

    DECLARE_MESSAGE_MAP()

    /// Less than half a turn.
    KTAngle m_angle;
};
