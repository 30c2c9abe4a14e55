// The status bar: menu prompts, where the pointer is, a button that fits the page with a menu of other sizes, the grid,
// and the zoom with a slider.

#include <scenes/editor/EditorFrame.h>
#include <scenes/editor/features/status/StatusIds.h>

#include <OrvelCommon/KTBitmap.h>
#include <OrvelFramework/DC.h>
#include <OrvelUI/bars/status/GAXStatusBarEx.h>
#include <OrvelUI/bars/status/GAXStatusSliderCtrl.h>
#include <OrvelUI/foundation/GAXUtil.h>

#include <cmath>
#include <functional>

namespace Showcase
{
namespace
{
// The leading 0 is MFC's separator, the stretching pane where menu prompts appear. Code below
// finds the other panes by identifier and not by position.
constexpr UINT kIndicators[] = {
    0, ID_STATUS_POINTER, ID_STATUS_FIT, ID_STATUS_GRID, ID_STATUS_ZOOM, ID_STATUS_ZOOM_SLIDER};
constexpr int kSliderWidth = 140;
constexpr int kButtonWidth = 24;
/// The slider runs from the smallest zoom to the largest in equal ratios.
constexpr int kSliderSteps = 200;

// Each step multiplies the zoom by the same factor. Step 0 gives the smallest zoom, step 200 the
// largest, and step 100 the square root of their product, not their average.
double ZoomAt(double dStep)
{
    return PageView::kSmallestZoom * std::pow(PageView::kLargestZoom / PageView::kSmallestZoom, dStep / kSliderSteps);
}

// The inverse of ZoomAt, with a fraction where the zoom lies between two steps. The zoom must be
// above zero for the logarithm to exist.
double StepOf(double dZoom)
{
    return kSliderSteps * std::log(dZoom / PageView::kSmallestZoom) /
           std::log(PageView::kLargestZoom / PageView::kSmallestZoom);
}

/// Tells the editor of the values that the user slides to.
class ZoomSlider : public GAXStatusUnitSliderCtrl
{
public:
    std::function<void(double)> onSlide;

private:
    // The base class goes first, so that m_value is up to date when it is passed on. The callback
    // runs whatever bNotify says, so the receiver has to tell its own updates from the user's.
    void Update(BOOL bFromWindow, bool bNotify) override
    {
        GAXStatusUnitSliderCtrl::Update(bFromWindow, bNotify);
        if (onSlide)
            onSlide(m_value.GetNumber());
    }
};

/// Opens the menu of sizes from the fit button's arrow.
class EditorStatusBar : public GAXStatusBarEx
{
private:
    // Returns true only when the menu was shown; other panes, and a menu that fails to load, give
    // false.
    bool ContextMenu(int nPane, CPoint point, bool bFromContextMenu) override
    {
        if (GetItemID(nPane) != ID_STATUS_FIT)
            return false;
        CMenu menu;
        if (!menu.LoadMenu(IDR_STATUS_ZOOM_MENU))
            return false;

        CRect pane;
        GetPaneRect(nPane, &pane, true);
        // From the arrow there is no pointer position to use, so the menu is placed at the arrow's
        // left edge and the pane's top, turned into screen coordinates. Bottom alignment then
        // makes it rise above the bar.
        if (!bFromContextMenu)
        {
            point = CPoint(pane.right - GetDropWidth(), pane.top);
            ClientToScreen(&point);
        }
        // The bar's parent owns the menu, so the chosen size arrives there as a command.
        GAXUtil::TrackPopupMenu(menu.GetSubMenu(0), TPM_LEFTALIGN | TPM_BOTTOMALIGN, point.x, point.y, GetParent());
        return true;
    }
};

// Keeps the bar and the view in step. The view's signals lead to ShowZoom and ShowPointer, which
// only write to the bar, while the slider and the two buttons act on the view and let its signals
// bring the result back.
class StatusBar : public EditorFeature
{
public:
    explicit StatusBar(EditorFrame& frame) : EditorFeature(frame)
    {
        // Without a bar nothing is connected, so no callback can reach panes that do not exist.
        if (!m_bar.Create(&m_frame) || !m_bar.SetIndicators(kIndicators, static_cast<int>(std::size(kIndicators))))
            return;
        SetUpPanes();
        CreateSlider();
        m_zoomChanged = m_view.viewChanged.Connect([this] { ShowZoom(); });
        m_pointerMoved = m_view.pointerMoved.Connect([this] { ShowPointer(); });
        // The signals report only later changes, so the present zoom and pointer are shown once by
        // hand.
        ShowZoom();
        ShowPointer();
    }

private:
    void SetUpPanes()
    {
        // Reads the pane's whole description, lets the caller alter it and writes it back, so that
        // fields the caller leaves alone keep their values.
        const auto change = [this](UINT nID, auto how) {
            const int nIndex = m_bar.CommandToIndex(nID);
            STATUSBARPANE pane;
            m_bar.GetPaneInfoEx(nIndex, &pane);
            how(pane);
            m_bar.SetPaneInfoEx(nIndex, &pane);
        };
        // The header is drawn bold; the value may be negative just off the page.
        const int cxPointer = TextWidth(L"Pointer: ", true) + TextWidth(L"-000.0, -000.0 mm");
        change(ID_STATUS_POINTER, [&](STATUSBARPANE& pane) {
            pane.nFlags = SBPF_FORMATTED | SBPF_COLLAPSE | SBPF_SEPARATORLEFT;
            pane.cxWidth = pane.nFullWidth = cxPointer;
        });
        change(ID_STATUS_FIT, [&](STATUSBARPANE& pane) {
            pane.nFlags = SBPF_BUTTON | SBPF_CLICKABLE | SBPF_TOOLTIP | SBPF_DROPDOWN | SBPF_SEPARATORLEFT;
            pane.cxWidth = Scaled(kButtonWidth);
            pane.pBitmap = KTBitmap::FromResource(IDR_STATUS_FIT_ICON);
            pane.strToolTip = L"Fit the page in the window. The arrow offers other sizes.";
        });
        change(ID_STATUS_GRID, [&](STATUSBARPANE& pane) {
            pane.nFlags = SBPF_BUTTON | SBPF_CLICKABLE | SBPF_TOOLTIP;
            pane.cxWidth = Scaled(kButtonWidth);
            pane.pBitmap = KTBitmap::FromResource(IDR_STATUS_GRID_ICON);
            pane.strToolTip = L"Show or hide the grid";
        });
        change(ID_STATUS_ZOOM, [&](STATUSBARPANE& pane) {
            pane.nFlags = SBPF_ALIGNED | SBPF_SEPARATORLEFT;
            pane.nTextAlign = TA_RIGHT;
            // Room for four digits, so the pane keeps its width as the zoom changes.
            pane.cxWidth = TextWidth(L"8000 %");
        });
        // The slider shows through to the pane, which has no text of its own.
        change(ID_STATUS_ZOOM_SLIDER, [&](STATUSBARPANE& pane) {
            pane.nFlags = 0;
            pane.strText.Empty();
            pane.cxWidth = Scaled(kSliderWidth);
            pane.nControlHeight = 0;
        });
    }

    /// In the bar's font, or the bold copy of it that the panes' markup draws headers in.
    int TextWidth(const CString& text, bool bBold = false) const
    {
        // WM_GETFONT answers null when a window uses the system font, hence the stock font as a
        // stand-by.
        HFONT hFont = reinterpret_cast<HFONT>(m_bar.SendMessage(WM_GETFONT));
        if (!hFont)
            hFont = static_cast<HFONT>(::GetStockObject(DEFAULT_GUI_FONT));
        LOGFONTW description{};
        ::GetObjectW(hFont, sizeof description, &description);
        // Only the copied description is made bold; the bar's own font is untouched, and plain
        // text keeps that font's weight.
        description.lfWeight = bBold ? FW_BOLD : description.lfWeight;
        CFont measured;
        measured.CreateFontIndirect(&description);
        CClientDC dc(&m_bar);
        // Declared after the font and the device context, so it is destroyed while both still
        // exist.
        const ScopedSelect font(dc, measured);
        return dc.GetTextExtent(text).cx;
    }

    void CreateSlider()
    {
        if (!m_slider.Create(WS_CHILD | WS_VISIBLE | TBS_NOTICKS, CRect(), &m_bar, ID_STATUS_ZOOM_SLIDER))
            return;
        m_slider.SetRange(KTUnit(0, KTUnit::Internal), KTUnit(kSliderSteps, KTUnit::Internal));
        // A page is 20 of the 200 steps, a tenth of the way.
        m_slider.SetPageSize(kSliderSteps / 10);
        // ShowZoom also moves the slider, and m_bShowing keeps that move from being taken for the
        // user's.
        m_slider.onSlide = [this](double dStep) {
            if (!m_bShowing)
                m_view.SetZoom(ZoomAt(dStep));
        };
        m_bar.AddPaneControl(&m_slider, ID_STATUS_ZOOM_SLIDER, false);
    }

    void ShowZoom()
    {
        const double dZoom = m_view.GetZoom();
        // A zoom of 1.25 reads "125 %"; the doubled sign in the format prints one.
        m_bar.SetPaneText(m_bar.CommandToIndex(ID_STATUS_ZOOM), CString::Formatted(L"%.0f %%", dZoom * 100));
        m_bShowing = true;
        // The slider takes the nearest whole step, which seldom stands for exactly the view's
        // zoom. Were this sent back through onSlide, a zoom set elsewhere would be pulled to that
        // step, so the flag must be raised before the call and lowered after it.
        m_slider.SetValue(KTUnit(std::round(StepOf(dZoom)), KTUnit::Internal), false);
        m_bShowing = false;
    }

    void ShowPointer()
    {
        // There may be no pointer position, and then the pane's text is emptied so that no old
        // position stays.
        const std::optional<Vector> pointer = m_view.GetPointer();
        const CString text =
            pointer ? CString::Formatted(L"Pointer:: %.1f, %.1f mm", pointer->x, pointer->y) : CString();
        m_bar.SetPaneText(m_bar.CommandToIndex(ID_STATUS_POINTER), text);
    }

    void OnFit() { m_view.ShowWholePage(); }
    void OnGrid() { m_view.ShowGrid(!m_view.ShowsGrid()); }

    // This is no MDI frame, so a pane that no handler enables is disabled.
    void OnUpdatePane(CCmdUI* pCmdUI) { pCmdUI->Enable(); }
    void OnUpdateGrid(CCmdUI* pCmdUI)
    {
        pCmdUI->Enable();
        pCmdUI->SetCheck(m_view.ShowsGrid());
    }
    // The button looks pressed for as long as the view reports that it shows the whole page.
    void OnUpdateFit(CCmdUI* pCmdUI)
    {
        pCmdUI->Enable();
        pCmdUI->SetCheck(m_view.ShowsWholePage());
    }

    EditorStatusBar m_bar;
    ZoomSlider m_slider;
    bool m_bShowing = false;
    // Both connections come after the bar and the slider, so they are destroyed before the
    // controls that their callbacks write to.
    Connection m_zoomChanged;
    Connection m_pointerMoved;

    DECLARE_MESSAGE_MAP()
};

// MFC takes the first entry that matches. The range at the end also covers the fit and grid
// identifiers, so their own update handlers must stay above it or their check marks would not be
// set. The range also counts on the pane identifiers running on without a gap from the pointer to
// the slider.
BEGIN_MESSAGE_MAP(StatusBar, EditorFeature)
    ON_COMMAND(ID_STATUS_FIT, &StatusBar::OnFit)
    ON_COMMAND(ID_STATUS_GRID, &StatusBar::OnGrid)
    ON_UPDATE_COMMAND_UI(ID_STATUS_FIT, &StatusBar::OnUpdateFit)
    ON_UPDATE_COMMAND_UI(ID_STATUS_GRID, &StatusBar::OnUpdateGrid)
    ON_UPDATE_COMMAND_UI_RANGE(ID_STATUS_POINTER, ID_STATUS_ZOOM_SLIDER, &StatusBar::OnUpdatePane)
END_MESSAGE_MAP()

const EditorFeatures::Entry<StatusBar> entry(EditorFeature::kOuterBars);
} // namespace
} // namespace Showcase
