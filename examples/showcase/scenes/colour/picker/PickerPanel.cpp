/*
 * Runs a panel with a colour wheel, a swatch and text for the current colour, and a button that
 * opens a colour dialog. m_colour is the shared state: messages from the wheel and from the dialog
 * go through SetColour, and a colour from the dialog is then passed on to the wheel as well. The
 * custom colours are copied into each dialog before it runs and read back once it closes. The
 * panel takes its place in the frame by answering WM_SIZEPARENT.
 */
#include <scenes/colour/picker/PickerPanel.h>

#include <app/Scene.h>
#include <scenes/colour/picker/PickerIds.h>

#include <OrvelUI/colour/picker/GAXColourDialog.h>
#include <OrvelUI/foundation/GAXMessages.h>

#include <OrvelFramework/CmdUI.h>
#include <OrvelFramework/DC.h>

namespace Showcase
{
namespace
{
constexpr int kWidth = 280;
constexpr int kMargin = 12;
/// In pixels at every resolution: the wheel draws its ring 23 pixels wide and its square 52 pixels in from every side,
/// so on a larger wheel the square's corners would lie over the ring.
constexpr int kWheelSize = 256;
constexpr int kSwatchHeight = 40;
constexpr int kLineHeight = 18;
constexpr int kButtonHeight = 26;
} // namespace

BEGIN_MESSAGE_MAP(PickerPanel, CWnd)
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
    ON_MESSAGE(WM_SIZEPARENT, &PickerPanel::OnSizeParent)
    ON_MESSAGE(WM_COLOURWHEELCHANGED, &PickerPanel::OnWheelChanged)
    ON_MESSAGE(WM_COLOURDLGCHANGED, &PickerPanel::OnDialogChanged)
    ON_MESSAGE(WM_COLOURWHEELADDDEFAULT, &PickerPanel::OnAddDefault)
    ON_COMMAND(ID_PICKER_CHOOSE, &PickerPanel::OnChoose)
    ON_COMMAND(ID_PICKER_CUSTOM, &PickerPanel::OnToggleCustom)
    ON_UPDATE_COMMAND_UI(ID_PICKER_CUSTOM, &PickerPanel::OnUpdateCustom)
    ON_COMMAND(ID_PICKER_DEFAULTS, &PickerPanel::OnDefaults)
END_MESSAGE_MAP()

BOOL PickerPanel::Create(CWnd* pParent)
{
    // The height is provisional: OnSizeParent gives the panel the height that the frame has free.
    if (!CWnd::Create(nullptr, L"", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, CRect(0, 0, Scaled(kWidth), 600), pParent,
                      IDC_PICKER_PANEL))
        return FALSE;

    // The wheel does not scale but the panel does, so the side margins take up the difference: 12
    // pixels at 96 DPI, 82 at 144 DPI.
    const int nLeft = (Scaled(kWidth) - kWheelSize) / 2;
    const CRect rcWheel(CPoint(nLeft, Scaled(kMargin)), CSize(kWheelSize, kWheelSize));
    m_wheel.Create(WS_CHILD | WS_VISIBLE, rcWheel, this, 1);
    m_wheel.SetRGBColour(m_colour, false);

    // The layout is a chain from the top down: wheel, swatch, text, button. At 96 DPI the text
    // ends at 398 and the button runs from 410 to 436.
    const CRect rcText = TextRect();
    m_choose.Create(L"&Choose Color…", WS_CHILD | WS_VISIBLE | WS_TABSTOP,
                    CRect(Scaled(kMargin), rcText.bottom + Scaled(kMargin), Scaled(kWidth - kMargin),
                          rcText.bottom + Scaled(kMargin + kButtonHeight)),
                    this, ID_PICKER_CHOOSE);
    m_choose.SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(::GetStockObject(DEFAULT_GUI_FONT)));
    return TRUE;
}

// Adds scaled margins to the unscaled wheel size: at 96 DPI the swatch runs from 24 + 256 = 280 to
// 320.
CRect PickerPanel::SwatchRect() const
{
    const int nTop = Scaled(kMargin * 2) + kWheelSize;
    return {Scaled(kMargin), nTop, Scaled(kWidth - kMargin), nTop + Scaled(kSwatchHeight)};
}

// Four lines high, though OnPaint writes three, which leaves room for one of them to wrap.
CRect PickerPanel::TextRect() const
{
    const CRect rcSwatch = SwatchRect();
    return {rcSwatch.left, rcSwatch.bottom + Scaled(6), rcSwatch.right, rcSwatch.bottom + Scaled(6 + 4 * kLineHeight)};
}

// Leaves the wheel alone, so a caller whose colour did not come from the wheel must set it there
// too.
void PickerPanel::SetColour(COLORREF colour)
{
    m_colour = colour;
    const CRect rc = SwatchRect() | TextRect();
    InvalidateRect(&rc, FALSE);
}

void PickerPanel::OnPaint()
{
    CPaintDC dc(this);
    // OnEraseBkgnd leaves the background to this fill, which spares the flicker of erasing first.
    dc.FillSolidRect(&dc.m_ps.rcPaint, ::GetSysColor(COLOR_BTNFACE));
    CRect rcSwatch = SwatchRect();
    dc.Draw3dRect(&rcSwatch, ::GetSysColor(COLOR_BTNSHADOW), ::GetSysColor(COLOR_BTNHIGHLIGHT));
    rcSwatch.DeflateRect(1, 1);
    dc.FillSolidRect(&rcSwatch, m_colour);

    CString strCount, strCountFormat, strTitle;
    strCountFormat.LoadString(IDS_PICKER_CUSTOM_COUNT);
    strCount.Format(strCountFormat, static_cast<int>(m_customColours.size()));
    strTitle.LoadString(IDS_PICKER_TITLE);
    CString strText;
    // A COLORREF keeps red in its lowest byte, so the parts are taken out one by one to print red
    // first: RGB(233, 120, 76) reads #E9784C.
    strText.Format(L"#%02X%02X%02X   red %d, green %d, blue %d\n%s\n%s", GetRValue(m_colour), GetGValue(m_colour),
                   GetBValue(m_colour), GetRValue(m_colour), GetGValue(m_colour), GetBValue(m_colour),
                   strCount.GetString(), strTitle.GetString());
    CRect rcText = TextRect();
    const ScopedSelect font(dc, ::GetStockObject(DEFAULT_GUI_FONT));
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(::GetSysColor(COLOR_BTNTEXT));
    dc.DrawText(strText, &rcText, DT_LEFT | DT_WORDBREAK | DT_NOPREFIX);
}

BOOL PickerPanel::OnEraseBkgnd(CDC*)
{
    return TRUE;
}

LRESULT PickerPanel::OnSizeParent(WPARAM, LPARAM lParam)
{
    auto* pLayout = reinterpret_cast<AFX_SIZEPARENTPARAMS*>(lParam);
    CRect rc = pLayout->rect;
    // Takes the strip off the free rectangle as well, so that windows laid out later stay clear of
    // it: at 96 DPI a free width of 0 to 1000 becomes 0 to 720, and the panel gets 720 to 1000.
    rc.left = pLayout->rect.right -= Scaled(kWidth);
    AfxRepositionWindow(pLayout, m_hWnd, &rc);
    return 0;
}

LRESULT PickerPanel::OnWheelChanged(WPARAM wParam, LPARAM)
{
    SetColour(static_cast<COLORREF>(wParam));
    return 0;
}

LRESULT PickerPanel::OnDialogChanged(WPARAM wParam, LPARAM)
{
    SetColour(static_cast<COLORREF>(wParam));
    m_wheel.SetRGBColour(m_colour, false);
    return 0;
}

LRESULT PickerPanel::OnAddDefault(WPARAM wParam, LPARAM)
{
    m_customColours.push_back(static_cast<COLORREF>(wParam));
    return 0;
}

void PickerPanel::OnChoose()
{
    // While the dialog runs, OnDialogChanged overwrites m_colour, so the old colour is kept here
    // for a dialog that ends without OK.
    const COLORREF before = m_colour;
    GAXColourDialog dialog(m_colour, GetParentFrame(), nullptr, m_bCustomInDialog);
    for (const COLORREF colour : m_customColours)
        dialog.AddColour(colour);
    dialog.SetNotifyWnd(this);
    const INT_PTR nResult = dialog.DoModal();

    // The dialog's list replaces the panel's whatever the result, so custom colours added before a
    // cancel are kept.
    m_customColours.clear();
    for (const unsigned long* pColour = dialog.GetFirstColour(); pColour; pColour = dialog.GetNextColour())
        m_customColours.push_back(*pColour);
    SetColour(nResult == IDOK ? dialog.GetColour() : before);
    m_wheel.SetRGBColour(m_colour, false);
    Invalidate(FALSE);
}

// Read when a dialog is constructed, so the change shows in the next one.
void PickerPanel::OnToggleCustom()
{
    m_bCustomInDialog = !m_bCustomInDialog;
}

void PickerPanel::OnUpdateCustom(CCmdUI* pCmdUI)
{
    pCmdUI->SetCheck(m_bCustomInDialog);
}

void PickerPanel::OnDefaults()
{
    // OnAddDefault only appends, so without this the defaults would pile up behind the colours
    // already there.
    m_customColours.clear();
    m_wheel.AddDefaultColours();
    Invalidate(FALSE);
}
} // namespace Showcase
