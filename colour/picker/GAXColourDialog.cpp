/*
 * Runs a colour picker in which number fields, an HTML code, a colour wheel and an optional list
 * of custom colours all show the same colour. An edit or a message from a child window is turned
 * into a COLORREF, the other representations are rewritten from it, and m_colour is set.
 * ShowColour then ends each such update by filling the controls, repainting the sample and telling
 * m_pNotifyWnd. The wheel is updated with notification off, so that it does not send the change
 * back. The child windows reach the dialog by synchronous messages, some of which ask for or
 * replace m_colour.
 */
#include <OrvelUI/colour/picker/GAXColourDialog.h>

#include <OrvelUI/foundation/GAXMessages.h>
#include <OrvelUI/foundation/GAXModule.h>
#include <OrvelUI/resources/colour/PickerIds.h>

#include <OrvelFramework/DataExchange.h>
#include <OrvelFramework/WindowQueries.h>
#include <OrvelKernel/Colour.h>

#include <algorithm>
#include <cwctype>

namespace
{
// A hash sign and the six digits, which is what SetHtmlCode writes.
constexpr int kHtmlCodeLength = 7;
constexpr int kHexDigits = 6;
// 360 degrees would be the same hue as 0.
constexpr int kMostHue = 359;
constexpr int kMostPercent = 100;
constexpr int kMostChannel = 255;

CString Number(int nValue)
{
    CString text;
    text.Format(L"%i", nValue);
    return text;
}

/// Parses as `_wtoi` does, limits, and answers the number written as it now stands.
int Limited(CString& text, int nMost)
{
    // With a limit of 255, "300" becomes 255, while "-5" and an empty text become 0.
    const int nValue = std::clamp(_wtoi(text), 0, nMost);
    text = Number(nValue);
    return nValue;
}

int HexValue(wchar_t ch)
{
    // Works only for hexadecimal digits, so the caller has to filter the characters first. 'B' and
    // 'b' both give 11.
    return ch <= L'9' ? ch - L'0' : (std::towlower(ch) - L'a') + 10;
}
} // namespace

BEGIN_MESSAGE_MAP(GAXColourDialog, KTResourceDialog)
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
    ON_EN_CHANGE(IDC_GAX_CD_RED, &GAXColourDialog::OnChangeRGB)
    ON_EN_CHANGE(IDC_GAX_CD_GREEN, &GAXColourDialog::OnChangeRGB)
    ON_EN_CHANGE(IDC_GAX_CD_BLUE, &GAXColourDialog::OnChangeRGB)
    ON_EN_CHANGE(IDC_GAX_CD_HUE, &GAXColourDialog::OnChangeHSV)
    ON_EN_CHANGE(IDC_GAX_CD_SATURATION, &GAXColourDialog::OnChangeHSV)
    ON_EN_CHANGE(IDC_GAX_CD_LIGHTNESS, &GAXColourDialog::OnChangeHSV)
    ON_EN_CHANGE(IDC_GAX_CD_HTML, &GAXColourDialog::OnChangeHtmlcode)
    ON_MESSAGE(WM_COLOURWHEELCHANGED, &GAXColourDialog::OnColourChanged)
    ON_MESSAGE(WM_CUSTOMCOLOURSELECTED, &GAXColourDialog::OnCustomColourSelChanged)
    ON_MESSAGE(WM_CUSTOMCOLOURGETCURRENT, &GAXColourDialog::OnGetCurrentColour)
    ON_MESSAGE(WM_COLOURWHEELADDDEFAULT, &GAXColourDialog::OnAddCustomColour)
END_MESSAGE_MAP()

GAXColourDialog::GAXColourDialog(COLORREF colour, CWnd* pParent, const wchar_t* pszTitle, bool bCustomColours)
    : KTResourceDialog(IDD_GAX_COLOUR_DIALOG, GAXResourceModule(), pParent), m_colour(colour), m_oldColour(colour),
      m_strTitle(pszTitle ? pszTitle : L""), m_bCustomColours(bCustomColours)
{
}

GAXColourDialog::~GAXColourDialog() = default;

void GAXColourDialog::DoDataExchange(CDataExchange* pDX)
{
    KTResourceDialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_GAX_CD_HTML, m_strHtmlCode);
    DDV_MaxChars(pDX, m_strHtmlCode, kHtmlCodeLength);
    DDX_Text(pDX, IDC_GAX_CD_BLUE, m_strBlue);
    DDX_Text(pDX, IDC_GAX_CD_GREEN, m_strGreen);
    DDX_Text(pDX, IDC_GAX_CD_HUE, m_strHue);
    DDX_Text(pDX, IDC_GAX_CD_LIGHTNESS, m_strLightness);
    DDX_Text(pDX, IDC_GAX_CD_RED, m_strRed);
    DDX_Text(pDX, IDC_GAX_CD_SATURATION, m_strSaturation);
}

BOOL GAXColourDialog::OnInitDialog()
{
    KTResourceDialog::OnInitDialog();

    // The wheel takes its frame's identifier, so the frame is found first.
    const CRect rcWheel = PlaceOf(IDC_GAX_CD_WHEEL);
    m_wheel.Create(WS_CHILD | WS_VISIBLE, rcWheel, this, IDC_GAX_CD_WHEEL);
    // Without the custom colours their window is never created, so m_customColours has no handle
    // and OnAddCustomColour tests for one.
    if (m_bCustomColours)
    {
        m_customColours.Create(WS_CHILD | WS_VISIBLE, PlaceOf(IDC_GAX_CD_CUSTOM_PLACE), this, IDC_GAX_CD_CUSTOM);
        // In the tab order where its frame is.
        m_customColours.SetWindowPos(GetDlgItem(IDC_GAX_CD_CUSTOM_PLACE), 0, 0, 0, 0,
                                     SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    }
    else
    {
        HideCustomColours();
    }

    // SetColour may have replaced m_colour after construction but before the window existed, so
    // the colour to compare with is taken again here.
    m_oldColour = m_colour;
    SetRGBTexts(m_colour);
    // Runs the whole update once, which fills the remaining fields, the wheel and the samples, and
    // also notifies m_pNotifyWnd if it is set.
    SetColour(m_colour);
    if (!m_strTitle.IsEmpty())
        SetWindowText(m_strTitle);
    return TRUE;
}

void GAXColourDialog::HideCustomColours()
{
    // The window loses the strip between the bottom of the wheel and the bottom of the custom
    // colours, and the two buttons move up by the same amount. With bottoms at 220 and 320 that is
    // 100, so a window 400 high becomes 300 and a button at 340 goes to 240.
    const int nShorter = PlaceOf(IDC_GAX_CD_CUSTOM_PLACE).bottom - PlaceOf(IDC_GAX_CD_WHEEL).bottom;
    const CRect rcWindow = GetWindowRect();
    SetWindowPos(nullptr, 0, 0, rcWindow.Width(), rcWindow.Height() - nShorter,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    for (const UINT nID : {IDOK, IDCANCEL})
    {
        const CRect rc = PlaceOf(nID);
        GetDlgItem(nID)->SetWindowPos(nullptr, rc.left, rc.top - nShorter, 0, 0,
                                      SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    GetDlgItem(IDC_GAX_CD_CUSTOM_LABEL)->ShowWindow(SW_HIDE);
    GetDlgItem(IDC_GAX_CD_CUSTOM_PLACE)->ShowWindow(SW_HIDE);
}

void GAXColourDialog::SetColour(COLORREF colour)
{
    // Before the window exists there are no controls to fill, so the colour is just stored for
    // OnInitDialog to show.
    if (!m_hWnd)
    {
        m_colour = colour;
        return;
    }
    SetRGBTexts(colour);
    // OnChangeRGB starts by reading the controls, so the new texts have to be in them first, or it
    // would work from the old numbers.
    UpdateData(FALSE);
    OnChangeRGB();
}

void GAXColourDialog::AddColour(COLORREF colour)
{
    const int nIndex = m_customColours.AddColour(colour);
    // The new cell is selected only if it holds the colour the dialog is showing.
    if (colour == m_colour)
        m_customColours.SetSel(nIndex);
}

void GAXColourDialog::OnChangeRGB()
{
    UpdateData(TRUE);
    const int nRed = Limited(m_strRed, kMostChannel);
    const int nGreen = Limited(m_strGreen, kMostChannel);
    const int nBlue = Limited(m_strBlue, kMostChannel);
    const COLORREF colour = RGB(nRed, nGreen, nBlue);

    const Kernel::HSL hsl = Kernel::RGBToHSL(colour);
    // The fractions are cut, not rounded, so the fields may stand slightly below the exact values.
    // The wheel is given the RGB colour itself and works out its own unrounded position.
    m_strHue = Number(static_cast<int>(hsl.dHue));
    m_strSaturation = Number(static_cast<int>(hsl.dSaturation * 100));
    m_strLightness = Number(static_cast<int>(hsl.dLightness * 100));
    SetHtmlCode(colour);

    m_wheel.SetRGBColour(colour, false);
    m_colour = colour;
    ShowColour();
}

void GAXColourDialog::OnChangeHSV()
{
    UpdateData(TRUE);
    const int nHue = Limited(m_strHue, kMostHue);
    const int nSaturation = Limited(m_strSaturation, kMostPercent);
    const int nLightness = Limited(m_strLightness, kMostPercent);

    const COLORREF colour = Kernel::HSLToRGB(nHue, nSaturation / 100.0, nLightness / 100.0);
    SetRGBTexts(colour);
    SetHtmlCode(colour);
    // The wheel gets the typed numbers, not values worked back from the RGB colour. At lightness 0
    // every hue gives black, and a way back through RGB would lose the hue that the user entered.
    m_wheel.SetHSLColour(nHue, nSaturation, nLightness, false);
    m_colour = colour;
    ShowColour();
}

void GAXColourDialog::OnChangeHtmlcode()
{
    UpdateData(TRUE);
    CString strDigits;
    for (const wchar_t ch : m_strHtmlCode)
    {
        // Anything but hexadecimal digits is dropped, so the code is accepted with or without the
        // hash sign.
        if (std::iswxdigit(ch))
            strDigits += ch;
    }
    // An unfinished code changes nothing, so the other fields stay put while the user is still
    // typing.
    if (strDigits.GetLength() < kHexDigits)
        return;

    int channels[3];
    // Two digits make one channel, red first, and digits after the sixth are ignored. "#FF8000"
    // gives 255, 128 and 0.
    for (int n = 0; n < 3; ++n)
        channels[n] = std::min(HexValue(strDigits[2 * n]) * 16 + HexValue(strDigits[2 * n + 1]), kMostChannel);
    SetColour(RGB(channels[0], channels[1], channels[2]));
}

LRESULT GAXColourDialog::OnColourChanged(WPARAM, LPARAM)
{
    double dHue = 0, dSaturation = 0, dLightness = 0;
    // The values are read from the wheel in full precision, because the message parameters carry
    // only whole numbers or zeros. The wheel counts saturation and lightness to 100, whereas
    // HSLToRGB takes them to 1.
    m_wheel.GetHSL(dHue, dSaturation, dLightness);
    const COLORREF colour = Kernel::HSLToRGB(dHue, dSaturation / 100, dLightness / 100);
    m_colour = colour;
    SetRGBTexts(colour);
    m_strHue = Number(static_cast<int>(dHue));
    m_strSaturation = Number(static_cast<int>(dSaturation));
    m_strLightness = Number(static_cast<int>(dLightness));
    SetHtmlCode(colour);
    ShowColour();
    return 0;
}

LRESULT GAXColourDialog::OnCustomColourSelChanged(WPARAM wParam, LPARAM)
{
    SetColour(static_cast<COLORREF>(wParam));
    return 0;
}

LRESULT GAXColourDialog::OnGetCurrentColour(WPARAM wParam, LPARAM)
{
    // The sender passes the address of its own variable, and the answer is written there rather
    // than returned.
    if (auto* pColour = reinterpret_cast<COLORREF*>(wParam))
        *pColour = m_colour;
    return 0;
}

LRESULT GAXColourDialog::OnAddCustomColour(WPARAM wParam, LPARAM)
{
    // Has to be set before the message goes out. The custom colour window answers
    // WM_CUSTOMCOLOURADD by sending WM_CUSTOMCOLOURGETCURRENT back here, and OnGetCurrentColour
    // hands it this value.
    m_colour = static_cast<COLORREF>(wParam);
    if (m_customColours.m_hWnd)
        m_customColours.SendMessage(WM_CUSTOMCOLOURADD);
    return 0;
}

void GAXColourDialog::UpdateColourCtrl()
{
    const CRect rc = PlaceOf(IDC_GAX_CD_CURRENT);
    // Only the current sample is invalidated, and it is painted at once so that it keeps up with a
    // drag on the wheel.
    RedrawWindow(&rc, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
}

void GAXColourDialog::OnPaint()
{
    CPaintDC dc(this);
    for (const auto& [nID, colour] : {std::pair(IDC_GAX_CD_CURRENT, m_colour), {IDC_GAX_CD_OLD, m_oldColour}})
    {
        CRect rc = PlaceOf(nID);
        dc.Draw3dRect(&rc, ::GetSysColor(COLOR_BTNSHADOW), ::GetSysColor(COLOR_BTNHIGHLIGHT));
        // The fill stays inside the one-pixel edge just drawn.
        rc.DeflateRect(1, 1);
        dc.FillSolidRect(&rc, colour);
    }
}

BOOL GAXColourDialog::OnEraseBkgnd(CDC* pDC)
{
    return KTResourceDialog::OnEraseBkgnd(pDC);
}

CRect GAXColourDialog::PlaceOf(UINT nID) const
{
    // Gives the control's rectangle relative to the dialog, as needed for creating children and
    // for painting.
    return WindowRectIn(::GetDlgItem(m_hWnd, static_cast<int>(nID)), m_hWnd);
}

void GAXColourDialog::SetRGBTexts(COLORREF colour)
{
    m_strRed = Number(GetRValue(colour));
    m_strGreen = Number(GetGValue(colour));
    m_strBlue = Number(GetBValue(colour));
}

void GAXColourDialog::SetHtmlCode(COLORREF colour)
{
    m_strHtmlCode.Format(L"#%02x%02x%02x", GetRValue(colour), GetGValue(colour), GetBValue(colour));
    m_strHtmlCode.MakeUpper();
}

void GAXColourDialog::ShowColour()
{
    // The text members and m_colour must be complete by now: the first go to the controls, the
    // second to the sample and to the notified window.
    UpdateData(FALSE);
    UpdateColourCtrl();
    if (m_pNotifyWnd)
        m_pNotifyWnd->SendMessage(WM_COLOURDLGCHANGED, m_colour);
}
