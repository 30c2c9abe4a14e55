// The controls on the toolbars: the zoom box, the angle and line-width boxes, and the fill-colour button. What the
// user types takes effect at Enter; while the user types, the idle updates leave the box alone.

#include <scenes/editor/EditorFrame.h>
#include <scenes/editor/features/toolbars/ToolbarsIds.h>

#include <OrvelUI/colour/picker/GAXColourDialog.h>
#include <OrvelUI/toolbars/buttons/GAXDropdownButton.h>
#include <OrvelUI/toolbars/buttons/GAXToolBarButtonWnd.h>
#include <OrvelUI/toolbars/buttons/GAXToolBarUnitButtons.h>
#include <OrvelUI/toolbars/buttons/GAXTwoPartButton.h>
#include <OrvelUI/toolbars/core/GAXToolBar.h>

#include <algorithm>
#include <cmath>
#include <cwchar>
#include <functional>
#include <memory>
#include <vector>

namespace Showcase
{
namespace
{
constexpr int kZoomChoices[] = {25, 50, 100, 150, 200, 400, 800};

struct FillChoice
{
    COLORREF colour;
    LPCWSTR pszName;
};
constexpr FillChoice kFillChoices[] = {
    {RGB(255, 171, 36), L"Amber"},  {RGB(232, 72, 64), L"Red"},   {RGB(250, 205, 80), L"Yellow"},
    {RGB(120, 190, 90), L"Green"},  {RGB(40, 170, 160), L"Teal"}, {RGB(60, 130, 220), L"Blue"},
    {RGB(130, 90, 200), L"Violet"}, {RGB(220, 80, 150), L"Pink"}, {RGB(255, 255, 255), L"White"},
    {RGB(60, 64, 72), L"Slate"},
};
constexpr int kFillColumns = 5;
constexpr int kSwatchSize = 22;
constexpr int kPaletteMargin = 3;
constexpr UINT kFirstFillChoice = 100;
constexpr UINT kMoreColours = kFirstFillChoice + UINT(std::size(kFillChoices));

/// The fill colours under the button's arrow, and "More Colors" for the colour dialog. It closes when a colour is
/// chosen, at Escape and when the user turns to another window, and then says what was chosen.
class FillPalette : public CWnd
{
public:
    /// What the user chose: one of the colours, or to see them all.
    enum class Choice
    {
        None,
        Colour,
        More
    };
    using Closed = std::function<void(Choice, COLORREF)>;

    /// Opens under the point of the screen; `onClosed` hears the choice once the palette has closed.
    void Open(CWnd& owner, CPoint ptScreen, Closed onClosed)
    {
        if (m_hWnd)
            return;
        m_onClosed = std::move(onClosed);
        const int nRows = (int(std::size(kFillChoices)) + kFillColumns - 1) / kFillColumns;
        const CSize size(2 * kPaletteMargin + kFillColumns * kSwatchSize,
                         2 * kPaletteMargin + (nRows + 1) * kSwatchSize);
        // The swatches fill the client area; its margins and the border lie round them.
        constexpr DWORD dwStyle = WS_POPUP | WS_BORDER;
        constexpr DWORD dwExStyle = WS_EX_TOOLWINDOW | WS_EX_TOPMOST;
        CRect rcWindow(ptScreen, size);
        ::AdjustWindowRectEx(rcWindow, dwStyle, FALSE, dwExStyle);
        rcWindow.OffsetRect(ptScreen - rcWindow.TopLeft());
        const LPCWSTR pszClass =
            AfxRegisterWndClass(0, ::LoadCursor(nullptr, IDC_ARROW), ::GetSysColorBrush(COLOR_BTNFACE));
        if (!CreateEx(dwExStyle, pszClass, L"", dwStyle, rcWindow, &owner, 0))
            return;
        m_swatches.clear();
        for (size_t n = 0; n < std::size(kFillChoices); ++n)
        {
            auto& pButton = m_swatches.emplace_back(std::make_unique<GAXFlyoutColourButton>(
                kFirstFillChoice + UINT(n), kFillChoices[n].colour, CString(kFillChoices[n].pszName)));
            const CPoint pt(kPaletteMargin + int(n) % kFillColumns * kSwatchSize,
                            kPaletteMargin + int(n) / kFillColumns * kSwatchSize);
            pButton->Create(this, CRect(pt, CSize(kSwatchSize, kSwatchSize)));
        }
        m_more.Create(this, CRect(kPaletteMargin, kPaletteMargin + nRows * kSwatchSize, size.cx - kPaletteMargin,
                                  size.cy - kPaletteMargin));
        ShowWindow(SW_SHOWNORMAL);
        SetFocus();
    }

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override
    {
        const UINT nID = LOWORD(wParam);
        if (nID >= kFirstFillChoice && nID < kMoreColours)
            return Close(Choice::Colour, kFillChoices[nID - kFirstFillChoice].colour), TRUE;
        if (nID == kMoreColours)
            return Close(Choice::More, 0), TRUE;
        return CWnd::OnCommand(wParam, lParam);
    }

    BOOL PreTranslateMessage(MSG* pMsg) override
    {
        if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_ESCAPE)
        {
            Close(Choice::None, 0);
            return TRUE;
        }
        return CWnd::PreTranslateMessage(pMsg);
    }

    void OnActivate(UINT nState, CWnd* /*pOther*/, BOOL /*bMinimised*/)
    {
        Default();
        if (nState == WA_INACTIVE)
            PostMessage(WM_CLOSE);
    }

    void OnClose() { Close(Choice::None, 0); }

private:
    /// The palette's window goes, but the object stays for the next time; the choice is told after.
    void Close(Choice choice, COLORREF colour)
    {
        if (!m_hWnd)
            return;
        Closed onClosed = std::move(m_onClosed);
        m_onClosed = nullptr;
        // The buttons' windows go with the palette's; their objects stay until it opens again.
        DestroyWindow();
        if (onClosed)
            onClosed(choice, colour);
    }

    std::vector<std::unique_ptr<GAXFlyoutColourButton>> m_swatches;
    GAXFlyoutColourButton m_more{kMoreColours, CString(L"More Colors..."), CString()};
    Closed m_onClosed;

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(FillPalette, CWnd)
    ON_WM_ACTIVATE()
    ON_WM_CLOSE()
END_MESSAGE_MAP()
constexpr int kWidestLine = 20;

/// The toolbar button that an update request or a notification stands for, as one of the kinds.
template <class Kind>
Kind* ButtonOf(CCmdUI* pCmdUI)
{
    auto* pBar = dynamic_cast<GAXToolBar*>(pCmdUI->m_pOther);
    if (!pBar || pCmdUI->m_nIndex >= static_cast<UINT>(pBar->GetButtonCount()))
        return nullptr;
    return dynamic_cast<Kind*>(pBar->IndexToBtn(static_cast<int>(pCmdUI->m_nIndex)));
}

template <class Kind>
Kind* ButtonOf(NMHDR* pHeader)
{
    return dynamic_cast<Kind*>(reinterpret_cast<NMTBWND*>(pHeader)->pButton);
}

/// The number at the start of a text such as "150%" or "12.5"; false when there is none.
bool ReadNumber(const CString& strText, double& dNumber)
{
    wchar_t* pEnd = nullptr;
    const double dRead = std::wcstod(strText, &pEnd);
    if (pEnd == static_cast<LPCWSTR>(strText) || !std::isfinite(dRead))
        return false;
    dNumber = dRead;
    return true;
}

/// An angle in whole degrees from 0 to 359, as the transform pane shows it: a free turn's exact angle does not fit.
CString AngleText(double dDegrees)
{
    const long nDegrees = std::lround(dDegrees) % 360;
    CString strAngle;
    strAngle.Format(L"%ld°", nDegrees < 0 ? nDegrees + 360 : nDegrees);
    return strAngle;
}

class ToolbarControls : public EditorFeature
{
public:
    using EditorFeature::EditorFeature;

private:
    void OnZoomChosen(NMHDR* pHeader, LRESULT* pResult);
    void OnUpdateZoom(CCmdUI* pCmdUI);
    void OnAngleEntered(NMHDR* pHeader, LRESULT* pResult);
    void OnUpdateAngle(CCmdUI* pCmdUI);
    void OnLineEntered(NMHDR* pHeader, LRESULT* pResult);
    void OnUpdateLine(CCmdUI* pCmdUI);
    void OnFill();
    void OnChooseFill();
    void OnUpdateFill(CCmdUI* pCmdUI);

    /// The view takes the keyboard again, so that the next key goes to the page.
    void BackToPage() { m_view.SetFocus(); }

    COLORREF m_fill = RGB(255, 171, 36);
    FillPalette m_palette;

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(ToolbarControls, EditorFeature)
    ON_NOTIFY(NM_TBWND_COMBOENTER, ID_VIEW_ZOOM_BOX, &ToolbarControls::OnZoomChosen)
    ON_NOTIFY(NM_TBWND_COMBOSELCHANGE, ID_VIEW_ZOOM_BOX, &ToolbarControls::OnZoomChosen)
    ON_UPDATE_COMMAND_UI(ID_VIEW_ZOOM_BOX, &ToolbarControls::OnUpdateZoom)
    ON_NOTIFY(NM_TBWND_EDITENTER, ID_SHAPE_ANGLE_BOX, &ToolbarControls::OnAngleEntered)
    ON_UPDATE_COMMAND_UI(ID_SHAPE_ANGLE_BOX, &ToolbarControls::OnUpdateAngle)
    ON_NOTIFY(NM_TBWND_SPINEDITENTER, ID_SHAPE_LINE_BOX, &ToolbarControls::OnLineEntered)
    ON_NOTIFY(NM_TBWND_SPINEDITENDSCROLL, ID_SHAPE_LINE_BOX, &ToolbarControls::OnLineEntered)
    ON_UPDATE_COMMAND_UI(ID_SHAPE_LINE_BOX, &ToolbarControls::OnUpdateLine)
    ON_COMMAND(ID_SHAPE_FILL_COLOUR, &ToolbarControls::OnFill)
    ON_CONTROL(1, ID_SHAPE_FILL_COLOUR, &ToolbarControls::OnChooseFill)
    ON_UPDATE_COMMAND_UI(ID_SHAPE_FILL_COLOUR, &ToolbarControls::OnUpdateFill)
END_MESSAGE_MAP()

void ToolbarControls::OnZoomChosen(NMHDR* pHeader, LRESULT* /*pResult*/)
{
    auto* pCombo = ButtonOf<GAXToolBarComboBox>(pHeader);
    if (!pCombo)
        return;
    CString strText;
    pCombo->GetTheText(strText);
    double dPercent = 0;
    if (ReadNumber(strText, dPercent) && dPercent > 0)
        m_view.SetZoom(dPercent / 100);
    if (pHeader->code == NM_TBWND_COMBOENTER)
        BackToPage();
}

void ToolbarControls::OnUpdateZoom(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(TRUE);
    auto* pCombo = ButtonOf<GAXToolBarComboBox>(pCmdUI);
    if (!pCombo || !pCombo->GetSafeHwnd() || pCombo->HasFocus() || pCombo->GetDroppedState())
        return;
    if (pCombo->GetCount() == 0)
        for (const int nPercent : kZoomChoices)
        {
            CString strChoice;
            strChoice.Format(L"%d%%", nPercent);
            pCombo->AddString(strChoice);
        }
    CString strZoom;
    strZoom.Format(L"%d%%", static_cast<int>(std::lround(m_view.GetZoom() * 100)));
    CString strShown;
    pCombo->GetTheText(strShown);
    if (strShown != strZoom)
        pCombo->SetTheText(strZoom, TRUE);
}

void ToolbarControls::OnAngleEntered(NMHDR* pHeader, LRESULT* /*pResult*/)
{
    auto* pEdit = ButtonOf<GAXToolBarButtonEdit>(pHeader);
    double dAngle = 0;
    if (pEdit && ReadNumber(pEdit->GetWindowText(), dAngle))
    {
        Shape shape = m_document.GetShape();
        shape.angle = std::fmod(std::fmod(dAngle, 360.0) + 360.0, 360.0);
        m_document.Change(L"Rotate", shape);
    }
    BackToPage();
}

void ToolbarControls::OnUpdateAngle(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(TRUE);
    pCmdUI->SetText(AngleText(m_document.GetShape().angle));
}

void ToolbarControls::OnLineEntered(NMHDR* pHeader, LRESULT* /*pResult*/)
{
    auto* pSpin = ButtonOf<GAXToolbarButtonSpinEdit>(pHeader);
    if (!pSpin)
        return;
    Shape shape = m_document.GetShape();
    shape.lineWidth = std::clamp(pSpin->GetValue(), 0, kWidestLine);
    m_document.Change(L"Line Width", shape);
    if (pHeader->code == NM_TBWND_SPINEDITENTER)
        BackToPage();
}

void ToolbarControls::OnUpdateLine(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(TRUE);
    auto* pSpin = ButtonOf<GAXToolbarButtonSpinEdit>(pCmdUI);
    if (!pSpin || !pSpin->GetSafeHwnd() || pSpin->HasFocus())
        return;
    pSpin->SetRange(0, kWidestLine);
    const int nWidth = static_cast<int>(std::lround(m_document.GetShape().lineWidth));
    if (pSpin->GetValue() != nWidth)
        pSpin->SetValue(nWidth);
}

void ToolbarControls::OnFill()
{
    Shape shape = m_document.GetShape();
    shape.fill = m_fill;
    m_document.Change(L"Fill", shape);
}

void ToolbarControls::OnChooseFill()
{
    auto* pBar = dynamic_cast<GAXToolBar*>(m_frame.GetControlBar(ID_TOOLBAR_TOOLS));
    const int nIndex = pBar ? pBar->CommandToIndex(ID_SHAPE_FILL_COLOUR) : -1;
    if (nIndex < 0)
        return;
    CRect rc;
    pBar->GetItemRect(nIndex, rc);
    pBar->ClientToScreen(rc);
    m_palette.Open(m_frame, CPoint(rc.left, rc.bottom), [this](FillPalette::Choice choice, COLORREF colour) {
        if (choice == FillPalette::Choice::Colour)
            m_fill = colour;
        else if (choice == FillPalette::Choice::More)
        {
            GAXColourDialog dialog(m_fill, &m_frame, L"Fill Color", true);
            if (dialog.DoModal() != IDOK)
                return;
            m_fill = dialog.GetColour();
        }
        else
            return;
        OnFill();
    });
}

void ToolbarControls::OnUpdateFill(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(TRUE);
    if (auto* pButton = ButtonOf<GAXTwoPartColourButton>(pCmdUI))
    {
        const DWORD dwColour = m_fill;
        pButton->SetSelectedColour(&dwColour);
    }
}

const EditorFeatures::Entry<ToolbarControls> entry(EditorFeature::kCommands);
} // namespace
} // namespace Showcase
