/*
 * Makes a memory context with a fresh bitmap selected, modelled on pLike or else the screen; an
 * empty size or a failed creation gives null.
 */
#include <OrvelCommon/KTBmpWrite.h>

CDC* KTBmpWrite::CreateScreen(const CDC* pLike, CSize size)
{
    Close();
    m_bitmap.DeleteObject();

    const CClientDC screen(nullptr);
    const CDC* pModel = pLike ? pLike : &screen;
    if (size.cx <= 0 || size.cy <= 0 || !m_dc.CreateCompatibleDC(pModel) ||
        !m_bitmap.CreateCompatibleBitmap(pModel, size.cx, size.cy))
    {
        Close();
        return nullptr;
    }
    ::SelectObject(m_dc, m_bitmap);
    return &m_dc;
}
