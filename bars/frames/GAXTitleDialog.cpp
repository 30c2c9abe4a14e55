#include <OrvelUI/bars/frames/GAXTitleDialog.h>

#include <OrvelCommon/KTGuiFont.h>
#include <OrvelUI/bars/frames/GAXTitleBar.h>

namespace
{
/// The title's font, in pixels.
constexpr int kFontHeight = 15;
constexpr int kFontWidth = 7;
constexpr int kFontWeight = 100;
constexpr int kTextInset = 5;
constexpr COLORREF kBarColour = RGB(0, 0, 0);
constexpr COLORREF kTextColour = RGB(255, 255, 255);
} // namespace

IMPLEMENT_DYNCREATE(GAXTitleDialog, GAXDialog)

BEGIN_MESSAGE_MAP(GAXTitleDialog, GAXDialog)
    ON_WM_SIZE()
END_MESSAGE_MAP()

GAXTitleDialog::GAXTitleDialog(UINT nIDTemplate, const CString& strTitle, UINT nFlags, const UINT* pCtrlFlags,
                               DWORD nCtrls, BOOL bToolTips)
    : GAXDialog(nIDTemplate, nFlags, pCtrlFlags, nCtrls, bToolTips),
      m_pTitleBar(std::make_unique<GAXTitleBar>(kBarColour))
{
    LOGFONTW font;
    KTGuiFontMap::MapFont(&font, KTGuiFontMap::kDialogFace, kFontHeight, kFontWidth, kFontWeight, false, false, 0);
    m_titleFont.CreateFontIndirect(&font);
    m_pTitleBar->SetTitle(new GAXTitleBar::tagTextLine{strTitle, static_cast<HFONT>(m_titleFont.m_hObject), kTextInset,
                                                       kTextInset, kTextColour},
                          1);
}

// The bar's window goes before the font that it draws with.
GAXTitleDialog::~GAXTitleDialog()
{
    m_pTitleBar.reset();
}

BOOL GAXTitleDialog::OnInitDialog()
{
    GAXDialog::OnInitDialog();
    m_pTitleBar->Create(this, CRect(0, 0, GetClientRect().Width(), kBarHeight), WS_CHILD | WS_VISIBLE);
    return TRUE;
}

void GAXTitleDialog::OnSize(UINT nType, int cx, int cy)
{
    GAXDialog::OnSize(nType, cx, cy);
    if (m_pTitleBar->m_hWnd)
        m_pTitleBar->MoveWindow(0, 0, cx, kBarHeight, TRUE);
}
