// Where a toolbar's buttons go: rows, wrapping at separators, balancing, and the sizes of each orientation.

#include <OrvelUI/toolbars/core/GAXToolBar.h>

#include <OrvelFramework/ScopedRestore.h>

namespace
{
// Works out where a toolbar's buttons go and how large the bar is in each orientation. The
// toolbar's CalcFixedLayout and CalcDynamicLayout lead to CalcLayout, which measures only under
// LM_COMMIT and otherwise answers from the sizes it stored last. Measuring runs in a fixed order:
// PerformWrap cuts the buttons into row records, BalanceWrap evens them out, SizeToolBar turns
// them into TBBS_WRAPPED marks, and PlaceWrappedButtons sets positions from those marks. The
// records name buttons by index into m_buttons, which holds just the shown buttons meanwhile, so
// they mean nothing after CalcLayout returns.
constexpr int kUnlimited = 0x7FFF;
}

// ---- The layer under every toolbar

CSize GAXToolBarControlBar::CalcFixedLayout(BOOL /*bStretch*/, BOOL bHorz)
{
    return bHorz ? m_szHorz : m_szVert;
}

CSize GAXToolBarControlBar::CalcDynamicLayout(int nLength, DWORD dwMode)
{
    // LM_LENGTHY says that nLength is a height, and without it nLength is a width. A commit stores
    // that one side and leaves the other as it was; only a floating width is also remembered in
    // m_nMRUWidth.
    if (dwMode & LM_COMMIT)
    {
        const bool bHeight = (dwMode & LM_LENGTHY) != 0;
        if (dwMode & LM_HORZDOCK)
            (bHeight ? m_szHorz.cy : m_szHorz.cx) = nLength;
        else if (dwMode & LM_VERTDOCK)
            (bHeight ? m_szVert.cy : m_szVert.cx) = nLength;
        else if (bHeight)
            m_szFloat.cy = nLength;
        else
        {
            m_szFloat.cx = nLength;
            m_nMRUWidth = static_cast<UINT>(nLength);
        }
    }
    if (!(dwMode & (LM_HORZDOCK | LM_VERTDOCK)))
        return m_szFloat;
    return CalcFixedLayout(dwMode & LM_STRETCH, dwMode & LM_HORZ);
}

// ---- The toolbar

CSize GAXToolBar::CalcFixedLayout(BOOL /*bStretch*/, BOOL bHorz)
{
    // There is no LM_COMMIT here, so nothing is measured: the answer is the stored docked size, or
    // one standard button when no button is shown.
    return CalcLayout(-1, bHorz ? LM_HORZDOCK | LM_HORZ : LM_VERTDOCK);
}

CSize GAXToolBar::CalcDynamicLayout(int nLength, DWORD dwMode)
{
    if (!(dwMode & LM_COMMIT))
    {
        // A plain question turns into a commit only when the stored size of that orientation is
        // stale or the remembered width is asked for. The length 0 lets SizeToolBar narrow a
        // vertical bar down to its widest button, while kUnlimited keeps a horizontal one in a
        // single row.
        if (((dwMode & LM_HORZDOCK) && m_bHorzDirty) || ((dwMode & LM_VERTDOCK) && m_bVertDirty) ||
            (dwMode & LM_MRUWIDTH))
            return CalcLayout((dwMode & LM_VERTDOCK) ? 0 : kUnlimited, dwMode | LM_COMMIT);
    }
    else if (!(((dwMode & LM_HORZDOCK) && (dwMode & LM_LENGTHY)) || ((dwMode & LM_VERTDOCK) && !(dwMode & LM_LENGTHY))))
        return CalcLayout(nLength, dwMode);
    // A commit that sets the height of a horizontally docked bar, or the width of a vertically
    // docked one, ends here: the base stores the number and no button changes its row.
    return GAXToolBarControlBar::CalcDynamicLayout(nLength, dwMode);
}

CSize GAXToolBar::CalcLayout(int nLength, DWORD dwMode)
{
    // Hidden buttons take no part; the full list comes back on every way out.
    std::vector<GAXToolBarButton*> shown = m_buttons;
    std::erase_if(shown, [](const GAXToolBarButton* p) { return p->IsHidden() != 0; });
    const ScopedRestore onlyShown(m_buttons, std::move(shown));

    // With no button shown, the bar still has the size of one standard button. The stored sizes
    // and the dirty marks stay as they are.
    if (m_buttons.empty())
        return CSize(GetStdBtnWidth(), GetStdBtnHeight());

    if (dwMode & LM_COMMIT)
    {
        const BOOL bVert = !(dwMode & LM_HORZ);
        if (m_dwStyle & CBRS_SIZE_FIXED)
            nLength = kUnlimited;
        SetMode(static_cast<int>(m_dwStyle & (CBRS_ALIGN_LEFT | CBRS_ALIGN_RIGHT)));
        CSize size;
        // The remembered width wins over an asked length. A length of -1 means that none was
        // asked, and a floating bar then falls back on the remembered width too.
        if ((m_dwStyle & CBRS_SIZE_DYNAMIC) && (dwMode & LM_MRUWIDTH))
            size = SizeToolBar(static_cast<int>(m_nMRUWidth), bVert);
        else if ((m_dwStyle & CBRS_SIZE_DYNAMIC) && nLength != -1)
            size = SizeToolBar(nLength, (dwMode & LM_LENGTHY) != 0);
        else if ((m_dwStyle & CBRS_SIZE_DYNAMIC) && (m_dwStyle & CBRS_FLOATING))
            size = SizeToolBar(static_cast<int>(m_nMRUWidth), bVert);
        else
            size = SizeToolBar(bVert ? 0 : kUnlimited, bVert);

        const int nCount = PlaceWrappedButtons();
        // The count is one less than the number of buttons when each stands in a row of its own.
        // For button, separator, button in a column, the wrapped separator counts twice, for
        // itself and for the button before it, which has no mark: 2 == 3 - 1, so the buttons are
        // centred.
        if (IsBarVCenter() && nCount == GetButtonCount() - 1)
            VCenterBtns(m_nMaxBarWidth);

        size.cx += m_rcInflateNCArea.left + m_rcInflateNCArea.right;
        size.cy += m_rcInflateNCArea.top + m_rcInflateNCArea.bottom;
        if (dwMode & LM_HORZDOCK)
        {
            // The gripper and the two end margins lie along the bar, so they add to the width here
            // and to the height of a vertical bar.
            size.cx += m_cyGripper + m_nDockedBarStartSize + m_nDockedBarEndSize;
            m_szHorz = m_szHorzDock = size;
            m_bHorzDirty = 0;
        }
        else if (dwMode & LM_VERTDOCK)
        {
            size.cy += m_cyGripper + m_nDockedBarStartSize + m_nDockedBarEndSize;
            m_szVert = m_szVertDock = size;
            m_bVertDirty = 0;
        }
        else
        {
            m_szFloat = m_szFloating = size;
            // A size asked for by height leaves the remembered width alone, so only a layout by
            // width changes what LM_MRUWIDTH brings back.
            if (!(dwMode & LM_LENGTHY))
                m_nMRUWidth = static_cast<UINT>(size.cx);
            m_bFloatDirty = 0;
        }
    }
    if (dwMode & LM_HORZDOCK)
        return m_szHorzDock;
    if (dwMode & LM_VERTDOCK)
        return m_szVertDock;
    return m_szFloating;
}

/// Places the buttons in rows from their wrapped marks, and answers the number of row ends and hosted windows.
int GAXToolBar::PlaceWrappedButtons()
{
    CPoint pt(0, 0);
    int nRowHeight = 0;
    int nCount = 0;
    m_nMaxBarWidth = 0;
    for (GAXToolBarButton* pBtn : m_buttons)
    {
        pBtn->SetPos(pt);
        nRowHeight = std::max(nRowHeight, pBtn->GetHeight());
        // Hosted windows are left out, so a wide one does not set the width in which VCenterBtns
        // centres the plain buttons.
        if (!pBtn->IsWnd())
        {
            m_nMaxBarWidth = std::max(m_nMaxBarWidth, pBtn->GetWidth());
            m_nMaxBtnHeight = std::max(m_nMaxBtnHeight, pBtn->GetHeight());
        }
        if (pBtn->IsWrapped())
        {
            ++nCount;
            pt.y += nRowHeight;
            pt.x = 0;
            nRowHeight = 0;
            if (pBtn->IsSeparator())
            {
                // A wrapped separator leaves the row it closes and lies across the bar below it.
                // With a row 22 high and a separator width of 6, it goes to (0, 22) and the next
                // row starts at y = 28.
                CPoint ptSeparator(0, pt.y);
                pBtn->SetPos(ptSeparator);
                pt.y += GetSepWidth();
                ++nCount;
            }
        }
        else
        {
            pt.x += pBtn->GetWidth();
            if (pBtn->IsWnd())
                ++nCount;
        }
    }
    return nCount;
}

// nLength is a width when bVert is false and a height when it is true. A width is wrapped to
// directly; a height has to be searched for, by trying widths until the rows come out right.
CSize GAXToolBar::SizeToolBar(int nLength, BOOL bVert)
{
    const int nButtons = GetButtonCount();
    std::vector<Wrapped> rows(static_cast<size_t>(nButtons), Wrapped{});
    int nWidest = 0;
    for (const GAXToolBarButton* pBtn : m_buttons)
        nWidest = std::max(nWidest, pBtn->GetWidth());

    int n = 0;
    if (!bVert)
        n = PerformWrap(std::max(nLength, nWidest), rows.data());
    else
    {
        const int nPerColumn = GetStdBtnHeight() > 0 ? nLength / GetStdBtnHeight() : 0;
        // The first guess spreads the buttons evenly over the rows that fit: 12 buttons of 23 by
        // 22 in a height of 66 give 3 rows and a width of 12 * 23 / 3 = 92. When not even one row
        // fits, kUnlimited avoids a division by zero.
        int nWidth = nPerColumn == 0 ? kUnlimited : std::max(nWidest, nButtons * GetStdBtnWidth() / nPerColumn);
        n = PerformWrap(nWidth, rows.data());
        CSize size = CalcSize(n, rows.data());
        if (size.cy < nLength)
        {
            if (nWidth != nWidest)
                for (;;)
                {
                    const int nLastGood = nWidth;
                    nWidth = std::max(nWidest, nWidth - GetStdBtnWidth());
                    n = PerformWrap(nWidth, rows.data());
                    size = CalcSize(n, rows.data());
                    if (size.cy > nLength)
                    {
                        // The records now hold the wrap that came out too high, so the last width
                        // that fitted is wrapped again to restore them.
                        n = PerformWrap(nLastGood, rows.data());
                        break;
                    }
                    if (size.cy == nLength || nWidth == nWidest)
                        break;
                }
        }
        else if (size.cy > nLength)
        {
            // The guess rounds down, so it can be too narrow. For 10 buttons of 23 by 22 in a
            // height of 88 it is 57, which gives 5 rows and 110; one step wider, at 80, gives 4
            // rows and exactly 88.
            while (size.cy > nLength && size.cy > GetStdBtnHeight() && n > 1)
            {
                nWidth += GetStdBtnWidth();
                n = PerformWrap(nWidth, rows.data());
                size = CalcSize(n, rows.data());
            }
        }
    }

    BalanceWrap(n, rows.data());
    for (GAXToolBarButton* pBtn : m_buttons)
        pBtn->ModifyStyle(TBBS_WRAPPED, 0);
    // The last row gets no mark, since nothing follows it: rows that end at buttons 2, 5 and 9
    // mark only 2 and 5.
    for (int nRow = 0; nRow + 1 < n; ++nRow)
        m_buttons[rows[nRow].nLast]->ModifyStyle(0, TBBS_WRAPPED);
    return CalcSize(n, rows.data());
}

int GAXToolBar::PerformWrap(int nWidth, Wrapped* pRows)
{
    const int nLimit = nWidth + m_rcInflateNCArea.left;
    const int nButtons = GetButtonCount();
    int x = 0;
    int nLastBreak = -1;
    int n = 0;
    for (int i = 0; i < nButtons; ++i)
    {
        const int xNext = x + m_buttons[i]->GetWidth();
        if (xNext <= nLimit)
        {
            x = xNext;
            continue;
        }
        int nSeparator = -1;
        // A break at a separator is preferred to one at the button that did not fit, and the
        // search stops at the previous break. With widths 23, 23, separator 6, 23, 23 and a limit
        // of 80, the last button overflows at 98, so the row closes at the separator and the
        // fourth button starts the next one.
        for (int j = i; j > nLastBreak; --j)
            if (m_buttons[j]->IsSeparator())
            {
                nSeparator = j;
                break;
            }
        if (nSeparator != -1)
        {
            pRows[n++] = Wrapped{nSeparator, 1, 0, 0};
            nLastBreak = nSeparator;
            x = 0;
            i = nSeparator; // goes on after the separator
        }
        else if (i - 1 > nLastBreak)
        {
            pRows[n++] = Wrapped{i - 1, 0, 0, 0};
            nLastBreak = i - 1;
            x = 0;
            --i; // measured again as the first of the new row
        }
        // else a button alone and still too wide: not counted.
    }
    // Always a last row of its own, empty when a separator has just closed the row before it: that separator is then
    // wrapped like any other and lies across the bar. The last button never closes a row by itself, since a separator
    // alone is narrower than the limit, so the records, one for each button, hold that empty row too.
    if (nButtons > 0 && n < nButtons)
        pRows[n++] = Wrapped{nButtons - 1, 0, 0, 0};

    // A separator that closes the last row lies at its end; count it like the others.
    int nFirst = 0;
    for (int r = 0; r < n; ++r)
    {
        Wrapped& row = pRows[r];
        row.nWidth = row.nHeight = 0;
        // The closing separator is left out of its row's width and height, because CalcSize adds
        // GetSepWidth for it. An empty last row has nEnd below nFirst and measures 0 by 0.
        const int nEnd = row.bAtSeparator ? row.nLast - 1 : row.nLast;
        for (int j = nFirst; j <= nEnd; ++j)
        {
            row.nWidth += m_buttons[j]->GetWidth();
            row.nHeight = std::max(row.nHeight, m_buttons[j]->GetHeight());
        }
        nFirst = row.nLast + 1;
    }
    return n;
}

CSize GAXToolBar::CalcSize(int nRows, Wrapped* pRows)
{
    CSize size(0, 0);
    for (int r = 0; r < nRows; ++r)
    {
        size.cx = std::max(size.cx, static_cast<LONG>(pRows[r].nWidth));
        size.cy += pRows[r].nHeight + (pRows[r].bAtSeparator ? GetSepWidth() : 0);
    }
    return size;
}

namespace
{
/// The tallest button of each row, after buttons moved between rows.
void MeasureRowHeights(const std::vector<GAXToolBarButton*>& buttons, int nRows, GAXToolBar::Wrapped* pRows)
{
    int nFirst = 0;
    for (int r = 0; r < nRows; ++r)
    {
        GAXToolBar::Wrapped& row = pRows[r];
        row.nHeight = 0;
        const int nEnd = row.bAtSeparator ? row.nLast - 1 : row.nLast;
        for (int j = nFirst; j <= nEnd; ++j)
            row.nHeight = std::max(row.nHeight, buttons[static_cast<size_t>(j)]->GetHeight());
        nFirst = row.nLast + 1;
    }
}
} // namespace

void GAXToolBar::BalanceWrap(int nRows, Wrapped* pRows)
{
    if (nRows <= 1)
        return;
    for (;;)
    {
        int nWidest = 0;
        // Among equally wide rows the last one is taken, so the balancing ends as soon as the last
        // row is as wide as any other.
        for (int r = 1; r < nRows; ++r)
            if (pRows[r].nWidth >= pRows[nWidest].nWidth)
                nWidest = r;
        if (nWidest == nRows - 1)
            break;
        Wrapped& row = pRows[nWidest];
        Wrapped& next = pRows[nWidest + 1];
        const int nRowFirst = nWidest == 0 ? 0 : pRows[nWidest - 1].nLast + 1;
        if (!row.bAtSeparator)
        {
            const int e = row.nLast;
            const int nWidthE = m_buttons[e]->GetWidth();
            // A row must keep at least one button, so a row of one gives nothing away.
            if (e - (nRowFirst - 1) < 2 || (nWidest == 0 && e == 0))
                break;
            if (nWidest + 1 == nRows - 1)
                break;
            if (!(row.nWidth > nWidthE + next.nWidth))
            {
                // The next row would become as wide as this one. The move still goes on if a row
                // further down, as far as the first one closed by a separator or the last, has
                // room to take a button in its turn.
                int k = nWidest + 1;
                while (k < nRows - 1 && !pRows[k].bAtSeparator)
                    ++k;
                if (k == nWidest + 1)
                    break;
                if (row.nWidth < nWidthE + pRows[k].nWidth)
                    break;
            }
            row.nLast = e - 1;
            row.nWidth -= nWidthE;
            next.nWidth += nWidthE;
            continue;
        }
        // A row closed by a separator gives away the whole group behind its previous separator.
        // With buttons of 23 and separators of 6, A B | C D above E measures 98 over 23; nSum is
        // 52, which leaves A B at 46 and makes C D | E 75.
        int nSum = 0;
        int nSeparator = -1;
        for (int j = row.nLast - 1; j > nRowFirst; --j)
        {
            nSum += m_buttons[j]->GetWidth();
            if (m_buttons[j]->IsSeparator())
            {
                nSeparator = j;
                break;
            }
        }
        if (nSeparator == -1 || !(row.nWidth > next.nWidth + nSum))
            if (!CanWrapRow(nWidest, row.nWidth, nRows, pRows))
                break;
        if (nSeparator == -1)
            break;
        row.nWidth -= nSum;
        next.nWidth += nSum;
        row.nLast = nSeparator;
    }
    // Buttons of other heights may have changed rows.
    MeasureRowHeights(m_buttons, nRows, pRows);
}

// Asks whether the last group of a row can move down, pushing groups of later rows on if need be,
// so that the row it finally lands in stays narrower than nWidth. Only the separator nearest the
// row's end is tried.
BOOL GAXToolBar::CanWrapRow(int nRow, int nWidth, int nRows, Wrapped* pRows)
{
    if (!pRows[nRow].bAtSeparator || nRow >= nRows - 1)
        return FALSE;
    const int nRowFirst = nRow == 0 ? 0 : pRows[nRow - 1].nLast + 1;
    int nSum = 0;
    for (int j = pRows[nRow].nLast - 1; j > nRowFirst; --j)
    {
        nSum += m_buttons[j]->GetWidth();
        if (!m_buttons[j]->IsSeparator())
            continue;
        if (pRows[nRow + 1].nWidth + nSum < nWidth)
            return TRUE;
        // The move is made on the records so that the deeper call sees the right row starts and
        // widths, then undone, since this is only a question.
        const Wrapped saved = pRows[nRow];
        const int nNextWidth = pRows[nRow + 1].nWidth;
        pRows[nRow].nLast = j;
        pRows[nRow + 1].nWidth += nSum;
        const BOOL bAnswer = CanWrapRow(nRow + 1, nWidth, nRows, pRows);
        pRows[nRow] = saved;
        pRows[nRow + 1].nWidth = nNextWidth;
        return bAnswer;
    }
    return FALSE;
}

void GAXToolBar::VCenterBtns(int nWidth)
{
    for (GAXToolBarButton* pBtn : m_buttons)
    {
        if (pBtn->IsSeparator() || pBtn->IsWnd())
            continue;
        CRect rc;
        pBtn->GetItemRect(rc);
        if (rc.Width() >= nWidth)
            continue;
        // Only x changes. In a width of 40 a button of 23 goes to 20 - 11 = 9, plus the left
        // inset.
        CPoint pt(nWidth / 2 - rc.Width() / 2 + m_rcInflateNCArea.left, rc.top);
        pBtn->SetPos(pt);
    }
}
