#include <OrvelCommon/KTStyleClass.h>

#include <OrvelFramework/DC.h>
#include <OrvelFramework/Module.h>

namespace
{
HINSTANCE s_hEnglishResources = nullptr;
}

KTStyleClass::KTStyleClass() = default;

KTStyleClass::~KTStyleClass() = default;

KTStyleClass& KTStyleClass::GetInstance()
{
    static KTStyleClass s_root;
    return s_root;
}

KTStyleClass& KTStyleClass::operator[](const char* pszKey)
{
    // Painting comes this way, so a key that has been seen before allocates nothing.
    const std::string_view key = pszKey ? pszKey : "";
    auto it = m_children.find(key);
    if (it == m_children.end())
        it = m_children.emplace(key, std::unique_ptr<KTStyleClass>(new KTStyleClass)).first;
    return *it->second;
}

void KTStyleClass::DrawBackground(CDC* pDC, CRect rc) const
{
    if (!pDC || rc.IsRectEmpty())
        return;
    if (m_look.background)
    {
        const COLORREF previous = pDC->GetBkColor();
        pDC->FillSolidRect(&rc, *m_look.background);
        pDC->SetBkColor(previous);
    }
    if (m_look.pBackgroundBitmap)
        m_look.pBackgroundBitmap->StretchToDevice(pDC, rc, m_look.backgroundMargins);
}

KTStyleClass& KTStyleClass::SetBackgroundColour(COLORREF colour)
{
    m_look.background = colour;
    return *this;
}

KTStyleClass& KTStyleClass::SetBackgroundBitmap(Kernel::CPtr<Kernel::CBaseBitmap> pBitmap, const CRect& margins)
{
    m_look.pBackgroundBitmap = std::move(pBitmap);
    m_look.backgroundMargins = margins;
    return *this;
}

KTStyleClass& KTStyleClass::SetFontColour(COLORREF colour)
{
    m_look.text = colour;
    return *this;
}

KTStyleClass& KTStyleClass::SetBorderColour(COLORREF colour)
{
    m_look.border = colour;
    return *this;
}

KTStyleClass& KTStyleClass::SetFont(const KTFont& font)
{
    m_look.font = font;
    return *this;
}

KTStyleClass& KTStyleClass::SetForegroundBitmap(Kernel::CPtr<Kernel::CBaseBitmap> pBitmap)
{
    m_look.pForegroundBitmap = std::move(pBitmap);
    return *this;
}

void KTStyleClass::Reset()
{
    m_look = {};
    for (const auto& [key, pChild] : m_children)
        pChild->Reset();
}

HINSTANCE KTStyleClass::GetEnglishResourceHandle()
{
    return s_hEnglishResources ? s_hEnglishResources : AfxGetInstanceHandle();
}

void KTStyleClass::SetEnglishResourceHandle(HINSTANCE hModule)
{
    s_hEnglishResources = hModule;
}
