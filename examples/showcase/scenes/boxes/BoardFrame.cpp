// A board of cards and an index of them, both made of boxes: the mouse, the wheel and the window effects.

#include <app/Scene.h>
#include <app/StatusLine.h>
#include <scenes/boxes/BoxesIds.h>
#include <scenes/boxes/Cards.h>
#include <scenes/boxes/Sheet.h>

#include <OrvelUI/foundation/AnimatedWindow.h>
#include <OrvelUI/foundation/GAXHighlightWnd.h>
#include <OrvelUI/foundation/GAXModalAccessible.h>
#include <OrvelUI/foundation/GAXMouseWheel.h>

namespace Showcase
{
namespace
{
constexpr COLORREF kBlue = RGB(47, 112, 205);
constexpr COLORREF kGreen = RGB(46, 155, 105);
constexpr COLORREF kAmber = RGB(226, 150, 34);
constexpr COLORREF kPlum = RGB(143, 82, 176);

// The order counts: a topic's index decides both its card's place on the board and its entry's
// place in the index.
constexpr Topic kTopics[] = {
    {L"Boxes", L"These cards are not windows. One window draws them all, and routes its input to them.", kBlue},
    {L"Dragging", L"A card takes the capture, and follows the mouse also outside the window.", kBlue},
    {L"Keys", L"Click a card to give it the focus, then nudge it with the arrow keys.", kBlue},
    {L"Hints", L"Each box has its own cursor, status text and tooltip. Rest the mouse here.", kBlue},
    {L"The wheel", L"It scrolls the pane under the mouse, whichever has the focus.", kGreen},
    {L"Sideways", L"Hold Shift to have the wheel scroll across.", kGreen},
    {L"Panning", L"Click the middle button and move away. The farther, the faster.", kGreen},
    {L"Stopping", L"Any click or key ends the panning; so does letting go after a drag.", kGreen},
    {L"Sliding", L"F5 slides the index away and back, with its real content.", kAmber},
    {L"Fading", L"F6 fades it out and in.", kAmber},
    {L"Highlighting", L"F7 draws the eye to the selected card, as a click in the index does.", kAmber},
    {L"Picking", L"F8 opens a modal dialog that leaves the index usable.", kAmber},
    {L"Trees", L"A box owns its children, and clips them to itself.", kPlum},
    {L"Offsets", L"The board scrolls by changing the offset of its root box.", kPlum},
    {L"Bubbling", L"Mouse input that a box does not want goes to its parent.", kPlum},
    {L"Painting", L"Only the boxes that need it are drawn, and off screen first.", kPlum},
};

// In pixels of a 96 DPI screen.
constexpr CSize kBoardSize(1600, 1200);
constexpr CSize kCardSize(204, 104);
constexpr CSize kIndexSize(190, 300);
constexpr int kGap = 28;
constexpr int kEntryHeight = 32;
// Sixteen topics make six rows. At 96 DPI they end at 792 pixels down and 724 across, well inside
// the board's extent.
constexpr int kCardsPerRow = 3;

constexpr DWORD kAnimationMilliseconds = 250;
constexpr DWORD kHighlightMilliseconds = 600;

CSize ScaledSize(CSize size)
{
    return {Scaled(size.cx), Scaled(size.cy)};
}

// Holds two sheets of boxes, the board and the index over it. Each topic becomes a card in the one
// and an entry in the other, and a click on an entry leads through GoTo to its card. F7 and GoTo
// share OnHighlight, which works on whichever card has the board's focus.
class BoardFrame : public CFrameWnd
{
public:
    // The policy belongs to a shared instance and not to this frame, so the destructor sets it to
    // the focus window for whatever comes after.
    BoardFrame() { GAXMouseWheel::Instance().SetPolicy(GAXMouseWheel::WindowUnderCursor); }
    ~BoardFrame() override { GAXMouseWheel::Instance().SetPolicy(GAXMouseWheel::FocusWindow); }

private:
    BOOL OnCreateClient(LPCREATESTRUCT, CCreateContext*) override
    {
        if (!m_status.Create(STATUSCLASSNAME, L"", WS_VISIBLE, CRect(), this, AFX_IDW_STATUS_BAR) ||
            !m_index.Create(*this, IDC_CARD_INDEX, WS_BORDER) || !m_board.Create(*this, AFX_IDW_PANE_FIRST))
            return FALSE;

        int nCount = 0;
        for (const Topic& topic : kTopics)
            AddCard(topic, nCount++);
        m_board.SetExtent(ScaledSize(kBoardSize));
        // At 96 DPI the entries need 16 times 32, or 512 pixels, while the index window is 300
        // high, so it has something to scroll.
        m_index.SetExtent(CSize(0, nCount * Scaled(kEntryHeight)));
        return TRUE;
    }

    void AddCard(const Topic& topic, int nPlace)
    {
        // The place is worked out at 96 DPI and scaled afterwards. Place 4 is column 1 of row 1,
        // so its corner is at 28 + 232 = 260 across and 28 + 132 = 160 down.
        const CSize corner(kGap + nPlace % kCardsPerRow * (kCardSize.cx + kGap),
                           kGap + nPlace / kCardsPerRow * (kCardSize.cy + kGap));
        auto* pCard = new Card(topic);
        pCard->Create(m_board.Content());
        pCard->SetRect(CRect(CPoint(ScaledSize(corner)), ScaledSize(kCardSize)));

        // The entry keeps a plain pointer to its card, so the card must live as long as the entry
        // can be clicked. Raising a card detaches and attaches the same object, which leaves the
        // pointer valid.
        auto* pEntry = new IndexEntry(topic, [this, pCard] { GoTo(*pCard); });
        pEntry->Create(m_index.Content());
        pEntry->SetRect(CRect(CPoint(0, nPlace * Scaled(kEntryHeight)), ScaledSize({kIndexSize.cx, kEntryHeight})));
    }

    /// The index floats over the board's top right corner.
    void RecalcLayout(BOOL bNotify) override
    {
        // The base class sizes the board first, because the index is placed from the board's right
        // edge.
        CFrameWnd::RecalcLayout(bNotify);
        const CSize size = ScaledSize(kIndexSize);
        m_index.MoveWindow(m_board.GetClientRect().right - Scaled(kGap) - size.cx, Scaled(kGap), size.cx, size.cy);
    }

    // Gives the card the focus within the board, and then the board the focus among the windows.
    // While the pick dialog is open the second step is left out: the dialog keeps the focus and
    // shows the card's title instead.
    void GoTo(Card& card)
    {
        card.SetFocus();
        if (m_pick.m_hWnd)
            m_pick.SetDlgItemText(IDC_PICKED_CARD, card.GetTopic().pszTitle);
        else
            m_board.SetFocus();
        OnHighlight();
    }

    void OnHighlight()
    {
        // Needs a card with the focus. The menu command is disabled without one, and GoTo sets the
        // focus before it calls this.
        const GAX::Box& card = *m_board.GetChildFocus();
        CRect rcAround = card.GetRect();
        rcAround.InflateRect(Scaled(kGap), Scaled(kGap));
        // Scrolls before the screen rectangle is taken, since scrolling moves the card on the
        // screen. The margin keeps the card off the pane's edge.
        m_board.Reveal(rcAround);

        CRect rect = card.GetLocalRect();
        card.LocalToScreen(rect);
        new GAXHighlightWnd(rect, kHighlightMilliseconds);
    }

    void OnUpdateHighlight(CCmdUI* pCmdUI) { pCmdUI->Enable(m_board.GetChildFocus() != nullptr); }

    void OnToggleIndex(UINT nID)
    {
        // One handler serves both commands and both directions: the window's visibility decides
        // between hiding and showing, the command's ID between sliding and fading.
        const bool bHide = m_index.IsWindowVisible();
        // The index sits at the right, so it leaves to the right and comes back to the left.
        const DWORD dwSlide = AW_SLIDE | (bHide ? AW_HOR_POSITIVE : AW_HOR_NEGATIVE);
        // Moves the focus to the board first, so that it does not stay in a window that is about
        // to be hidden.
        m_board.SetFocus();
        GAXAnimateWindow(&m_index, kAnimationMilliseconds,
                         (nID == ID_INDEX_SLIDE ? dwSlide : AW_BLEND) | (bHide ? AW_HIDE : 0));
    }

    void OnPick()
    {
        // The index may have been hidden by F5 or F6, and the dialog is of little use without it.
        // SW_SHOWNA shows it without activating it.
        m_index.ShowWindow(SW_SHOWNA);
        // Lives until DoModal has returned, so the index stays usable for as long as the dialog is
        // open.
        GAXModalAccessible access;
        access.EnableModalAccess(m_index);
        m_pick.DoModal();
    }

    BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint pt)
    {
        return GAXMouseWheel::Instance().HandleMessage(nFlags, zDelta, pt, *this);
    }

    void OnSetFocus(CWnd*)
    {
        // The frame can get the focus while the board has no window, as during creation.
        if (m_board.m_hWnd)
            m_board.SetFocus();
    }

    StatusLine m_status;
    Sheet m_board{RGB(238, 241, 245), L"Turn the wheel, or click the middle button and move away"};
    Sheet m_index{RGB(255, 255, 255), L""};
    // One object serves every opening. Its window handle is null between them, which is how GoTo
    // knows whether the dialog is open.
    CDialog m_pick{IDD_PICK_CARD, this};

    DECLARE_MESSAGE_MAP()
};

// OnToggleIndex handles the whole range and treats each ID other than the slide as a fade, so a
// new ID within it needs a branch of its own.
BEGIN_MESSAGE_MAP(BoardFrame, CFrameWnd)
    ON_COMMAND_RANGE(ID_INDEX_SLIDE, ID_INDEX_FADE, &BoardFrame::OnToggleIndex)
    ON_COMMAND(ID_CARD_HIGHLIGHT, &BoardFrame::OnHighlight)
    ON_UPDATE_COMMAND_UI(ID_CARD_HIGHLIGHT, &BoardFrame::OnUpdateHighlight)
    ON_COMMAND(ID_CARD_PICK, &BoardFrame::OnPick)
    ON_WM_MOUSEWHEEL()
    ON_WM_SETFOCUS()
END_MESSAGE_MAP()

const Scene scene(L"boxes", L"Bo&xes and Effects", [] { return CreateSceneFrame<BoardFrame>(IDR_BOXES); });
} // namespace
} // namespace Showcase
