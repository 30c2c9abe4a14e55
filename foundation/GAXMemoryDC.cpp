#include <OrvelUI/foundation/GAXMemoryDC.h>

#include <OrvelCommon/KTVerify.h>

GAXMemoryDC::GAXMemoryDC(CDC* pTarget, const CRect& rc, bool bCopyBack)
    : m_pTarget(pTarget), m_rect(rc), m_bCopyBack(bCopyBack)
{
    if (KT_VERIFY(m_pTarget))
        Construct();
}

GAXMemoryDC::GAXMemoryDC(CDC* pTarget, int nWidth, int nHeight, bool bCopyBack)
    : GAXMemoryDC(pTarget, CRect(0, 0, nWidth, nHeight), bCopyBack)
{
}

void GAXMemoryDC::Construct()
{
    CreateCompatibleDC(m_pTarget);
    if (!m_rect.IsRectEmpty() && m_bitmap.CreateCompatibleBitmap(m_pTarget, m_rect.Width(), m_rect.Height()))
        m_hPreviousBitmap = SelectObject(m_bitmap.m_hObject);
    SetViewportOrg(-m_rect.TopLeft());
}

GAXMemoryDC::~GAXMemoryDC()
{
    if (!m_hPreviousBitmap)
        return;
    if (m_bCopyBack)
        m_pTarget->BitBlt(m_rect.left, m_rect.top, m_rect.Width(), m_rect.Height(), this, m_rect.left, m_rect.top,
                          SRCCOPY);
    SelectObject(m_hPreviousBitmap);
}
