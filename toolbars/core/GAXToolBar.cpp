// A toolbar's life, contents, painting, and the press of its buttons.

#include <OrvelUI/toolbars/core/GAXToolBar.h>

#include <OrvelCommon/KTFF.h>
#include <OrvelCommon/KTStyleClass.h>
#include <OrvelCommon/KTVerify.h>
#include <OrvelFramework/Archive.h>
#include <OrvelFramework/DC.h>
#include <OrvelFramework/Exception.h>
#include <OrvelFramework/ScopedRestore.h>
#include <OrvelUI/foundation/GAXBitmapManager.h>
#include <OrvelUI/foundation/GAXThemeManager.h>
#include <OrvelUI/foundation/GAXToolBarResource.h>
#include <OrvelUI/foundation/GAXUtil.h>
#include <OrvelUI/toolbars/buttons/GAXToolBarButtonWnd.h>
#include <OrvelUI/toolbars/core/GAXToolBarManager.h>

#include <map>
#include <mutex>

IMPLEMENT_SERIAL(GAXToolBarControlBar, GAXControlBar, 0)
IMPLEMENT_SERIAL(GAXToolBar, GAXToolBarControlBar, 0)

BEGIN_MESSAGE_MAP(GAXToolBar, GAXToolBarControlBar)
    ON_WM_NCPAINT()
    ON_WM_WINDOWPOSCHANGING()
    ON_WM_SHOWWINDOW()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_LBUTTONUP()
    ON_WM_MOUSEMOVE()
    ON_WM_CANCELMODE()
    ON_WM_MOUSEACTIVATE()
    ON_WM_ERASEBKGND()
    ON_WM_NCLBUTTONDOWN()
    ON_WM_NCHITTEST()
    ON_WM_PAINT()
    ON_WM_TIMER()
    ON_WM_DESTROY()
    ON_MESSAGE(WM_INITIALUPDATE, &GAXToolBar::OnInitialUpdate)
END_MESSAGE_MAP()

int GAXToolBar::m_bAltDrag = 0;

namespace
{
constexpr DWORD kCbrsAll = 0x0040FFFF;
// These styles are given to each toolbar's window on top of what the caller asks for.
constexpr DWORD kWindowExtras = CCS_NODIVIDER | CCS_NOPARENTALIGN | CCS_NOMOVEY;
constexpr UINT kRaiseInterval = 200;
constexpr UINT kAnimationInterval = 100;
/// What a standard button and a separator add to the image's size, at 96 DPI.
constexpr CSize kButtonRoom(7, 10);
constexpr int kSeparatorWidth = 6;
constexpr int kSeparatorRoom = 7;

KTStyleClass& ToolbarSkin()
{
    return KTStyleClass::GetInstance()["toolbar"];
}

/// The background brush of the toolbars' window class, one for each bar colour, kept for the process's life. A window
/// class names its brush, and the system keeps every class that is registered until the process ends, so a brush for
/// each toolbar would register a class for each toolbar ever made, until no more can be.
HBRUSH ClassBrush(COLORREF colour)
{
    static std::mutex s_mutex;
    // Never freed: windows may still be made while static objects are destroyed.
    static auto& s_brushes = *new std::map<COLORREF, HBRUSH>;
    const std::scoped_lock lock(s_mutex);
    // The lookup adds a null entry for a new colour. If the brush cannot be made, the entry stays
    // null and the next call tries again.
    HBRUSH& hBrush = s_brushes[colour];
    if (!hBrush)
        hBrush = ::CreateSolidBrush(colour);
    return hBrush;
}

/// The name without its first "&".
CString CaptionOf(const CString& strName)
{
    // "&File" becomes "File", and "A&&B" becomes "A&B", since one ampersand is dropped and no
    // more.
    const int nAmpersand = strName.Find(L'&');
    return nAmpersand < 0 ? strName : strName.Left(nAmpersand) + strName.Mid(nAmpersand + 1);
}
} // namespace

GAXToolBar::GAXToolBar() : m_nDpi(GAXUtil::GetScreenDpi())
{
    m_szHorz = m_szVert = m_szFloat = CSize(0, 0);
}

GAXToolBar::~GAXToolBar()
{
    // The manager forgets the bar first, before it starts to come apart. Removing the buttons may
    // move some into the storage, so the storage is emptied last.
    if (m_pManager)
        m_pManager->LeaveList(this);
    RemoveButtons();
    EmptyStorage();
}

// ---- Creation

BOOL GAXToolBar::Create(LPCWSTR lpszName, CFrameWnd* pParentWnd, const GAXBtnMapEntry* pMap, UINT nID, DWORD dwStyle,
                        DWORD dwToolBarStyle)
{
    // SetManager has to come first if the bar is to have a manager's colour, for the class brush
    // is chosen here. If the window cannot be made, the fields set so far stay, and the manager is
    // told nothing.
    m_pParentFrame = pParentWnd;
    m_nID = nID;
    // CreateButton turns to this map only when the bar has no manager.
    m_pButtonMap = pMap;
    m_strWindowName = lpszName ? lpszName : L"";
    m_strSkinName = m_strWindowName;
    m_dwToolBarStyle = dwToolBarStyle;

    if ((dwStyle & CBRS_GRIPPER) && m_bFloatingEnabled)
    {
        m_dwSCBStyle |= SCBS_GRIPPER;
        m_cyGripper = Scaled(m_nGripperSize);
    }
    else
        m_cyGripper = 0;

    // The caller's style holds two sets of bits: those in kCbrsAll describe the bar and are kept
    // here, and the rest go to the window further down.
    m_dwStyle = (dwStyle & kCbrsAll) | (nID == AFX_IDW_TOOLBAR ? CBRS_HIDE_INPLACE : 0);
    m_szHorz = m_szVert = m_szFloat = CSize(0, 0);

    // The class's brush is never used for erasing, which paints the client area itself.
    const HBRUSH hbrBackground = ClassBrush(m_pManager ? m_pManager->GetBarColour() : ::GetSysColor(COLOR_BTNFACE));
    const LPCTSTR pszClass = AfxRegisterWndClass(CS_DBLCLKS, ::LoadCursor(nullptr, IDC_ARROW), hbrBackground, nullptr);
    const DWORD dwWindowStyle = (dwStyle & ~kCbrsAll) | kWindowExtras;
    if (!CWnd::CreateEx(0, pszClass, CaptionOf(m_strWindowName), dwWindowStyle, CRect(), pParentWnd, nID))
        return FALSE;

    // No layout has been worked out yet, so all three stored sizes are marked as out of date.
    m_bFloatDirty = m_bHorzDirty = m_bVertDirty = 1;
    m_rcInflateNCArea.SetRectEmpty();
    NotifyManager(BARNOTIFY_CREATED);
    return TRUE;
}

// With bAdd false the bar knows its manager but is not put in its list by this call.
void GAXToolBar::SetManager(GAXToolBarManager* pMgr, bool bAdd)
{
    m_pManager = pMgr;
    if (bAdd && pMgr)
        pMgr->AddToolBar(this);
}

void GAXToolBar::SetDpi(int nDpi)
{
    if (!KT_VERIFY(nDpi > 0) || nDpi == m_nDpi)
        return;
    // The new resolution must be in place before anything below is scaled. The gripper and the
    // buttons are then sized anew and the stored layouts marked out of date, but the frame is not
    // asked to lay itself out: that is left to the caller.
    m_nDpi = nDpi;
    if (m_dwSCBStyle & SCBS_GRIPPER)
        m_cyGripper = Scaled(m_nGripperSize);
    SetToolBarInfo(GetImgWidth(), GetImgHeight());
    m_bFloatDirty = m_bHorzDirty = m_bVertDirty = 1;
}

int GAXToolBar::Scaled(int nPixels) const
{
    return GAXUtil::ScaleToDpi(nPixels, m_nDpi);
}

// Without a manager or its images the width is 0, and the buttons are left with their margins
// alone.
int GAXToolBar::GetImgWidth() const
{
    const GAXBitmapManager* pImages = m_pManager ? m_pManager->GetBitmapManager() : nullptr;
    return pImages ? std::max(0L, pImages->GetBitmapSize().cx) : 0;
}

int GAXToolBar::GetImgHeight() const
{
    const GAXBitmapManager* pImages = m_pManager ? m_pManager->GetBitmapManager() : nullptr;
    return pImages ? std::max(0L, pImages->GetBitmapSize().cy) : 0;
}

// An image of 16 by 16 gives a button of 23 by 26 at 96 DPI. The margin is scaled to the bar's
// resolution; the image counts at the size its manager reports.
int GAXToolBar::GetStdBtnWidth() const
{
    return GetImgWidth() + Scaled(kButtonRoom.cx);
}

int GAXToolBar::GetStdBtnHeight() const
{
    return GetImgHeight() + Scaled(kButtonRoom.cy);
}

int GAXToolBar::GetSepWidth() const
{
    return Scaled(kSeparatorWidth);
}

// A separator is lower than a button: 16 + 7 = 23 against 26 at 96 DPI.
int GAXToolBar::GetSepHeight() const
{
    return GetImgHeight() + Scaled(kSeparatorRoom);
}

HTHEME GAXToolBar::GetThemeHandle() const
{
    return GAXThemeManager::Instance().GetTheme(*this, L"TOOLBAR");
}

// ---- Contents

BOOL GAXToolBar::LoadToolBar(UINT nIDResource)
{
    const LPCWSTR pszName = MAKEINTRESOURCEW(nIDResource);
    const HINSTANCE hModule = GAXToolBarResource::FindModule(pszName);
    // The bar needs both the item list and the bitmap of the same name. Up to the reading of the
    // list nothing has been changed, so a FALSE leaves the bar as it was.
    if (!hModule || !::FindResourceW(hModule, pszName, RT_BITMAP))
        return FALSE;
    // The reader stays inside the resource, whatever its item count says.
    const std::optional<GAXToolBarResource> resource = GAXToolBarResource::Read(hModule, pszName);
    if (!resource)
        return FALSE;
    if (GAXBitmapManager* pImages = m_pManager ? m_pManager->GetBitmapManager() : nullptr)
        pImages->AddToolbarBitmaps(nIDResource, hModule);
    // The buttons are added to those already there; nothing is removed first.
    for (const UINT nID : resource->items)
        InsertButton(nID == GAXToolBarResource::kSeparator ? CreateSeparator(nullptr) : CreateButton(nID));
    return TRUE;
}

// The bar takes the button over and releases it on removal. An index below 0 or beyond the count
// appends it, and a null button is ignored.
void GAXToolBar::InsertButton(GAXToolBarButton* pBtn, int nIndex)
{
    if (!pBtn)
        return;
    if (nIndex < 0 || nIndex > GetButtonCount())
        m_buttons.push_back(pBtn);
    else
        m_buttons.insert(m_buttons.begin() + nIndex, pBtn);
    if (pBtn->IsStatic())
        pBtn->ShowStatic();
}

// Looks in the storage first, if the bar caches its buttons, then in the button map, and falls
// back on a plain image button. The result is not yet in the bar: the caller hands it to
// InsertButton.
GAXToolBarButton* GAXToolBar::CreateButton(UINT nID)
{
    if (m_bButtonCache)
        if (GAXToolBarButton* pStored = GetFromStorage(nID))
            return pStored;

    const GAXBtnMapEntry* pMap = m_pManager ? m_pManager->GetButtonMap() : m_pButtonMap;
    const GAXBtnMapEntry* pEntry = nullptr;
    // The map ends with an entry whose class is null. If a command is listed twice, the first
    // entry counts.
    if (pMap)
        for (const GAXBtnMapEntry* p = pMap; p->pClass; ++p)
            if (p->nID == nID)
            {
                pEntry = p;
                break;
            }

    GAXToolBarButton* pBtn = pEntry ? pEntry->pClass->CreateButton() : nullptr;
    UINT nStyle = pEntry ? pEntry->nStyle : 0;
    if (!pBtn)
    {
        pBtn = new GAXToolBarButton;
        nStyle = TBBS_IMAGE;
    }
    // One timer serves all animated buttons, and setting it again merely restarts it. It needs a
    // window, so a button made before the bar is created does not start it.
    if (pBtn->IsAnimated() && GetSafeHwnd())
        SetTimer(kAnimationTimer, kAnimationInterval, nullptr);
    pBtn->Init(nStyle, this, nID, pEntry ? pEntry->nExtra : nullptr);
    pBtn->SetMode(m_nMode);
    return pBtn;
}

GAXToolBarButton* GAXToolBar::CreateSeparator(GAXToolBar* /*pUnused*/)
{
    auto* pBtn = new GAXToolBarButton;
    // Separators carry the identifier 0, which is also how SetButtons tells them apart in a list
    // of commands.
    pBtn->Init(TBBS_SEPARATOR, this, 0, nullptr);
    pBtn->SetMode(m_nMode);
    return pBtn;
}

// A removed button has one of three ends: a static kind is taken down by its own RemoveStatic, a
// stored one waits for CreateButton, and the rest are deleted. The caller must not use the pointer
// afterwards.
void GAXToolBar::ReleaseRemoved(GAXToolBarButton* pBtn, bool bStore)
{
    if (pBtn->IsStatic())
        pBtn->RemoveStatic();
    else if (bStore)
        AddToStorage(pBtn);
    else
        delete pBtn;
}

void GAXToolBar::RemoveButtons()
{
    // The bar's list is emptied first, so nothing reached from the releases below can find a
    // button on its way out.
    std::vector<GAXToolBarButton*> buttons;
    buttons.swap(m_buttons);
    // Separators, with the identifier 0, are not stored, since they are made afresh and not looked
    // up by command.
    for (GAXToolBarButton* pBtn : buttons)
        ReleaseRemoved(pBtn, m_bButtonCache && pBtn->GetID() != 0);
    // The raised index refers to the old list, so it goes along with the timer that watches it.
    if (m_nRaisedBtn != -1)
    {
        m_nRaisedBtn = -1;
        if (GetSafeHwnd())
            KillTimer(kRaiseTimer);
    }
}

// TRUE means that the bar still has buttons. FALSE comes for a bad index, for a bar left empty and
// for one that was destroyed, so after FALSE the caller must not count on the bar.
BOOL GAXToolBar::RemoveButton(int nIndex, int bNoLayout)
{
    if (nIndex < 0 || nIndex >= GetButtonCount())
        return FALSE;
    GAXToolBarButton* pBtn = m_buttons[nIndex];
    m_buttons.erase(m_buttons.begin() + nIndex);
    ReleaseRemoved(pBtn, m_bButtonCache);

    // At most one separator goes with it: none may lead, end or double up. Its index is the one it had before.
    int nSeparatorWas = -1;
    if (!m_buttons.empty())
    {
        // Take A, separator, B, separator, C and remove B at 2. The separators now stand side by
        // side at 1 and 2, so the one at 2 goes.
        int nSeparator = -1;
        if (nIndex == 0)
            nSeparator = m_buttons.front()->IsSeparator() ? 0 : -1;
        else if (m_buttons.back()->IsSeparator())
            nSeparator = GetButtonCount() - 1;
        else if (nIndex < GetButtonCount() && m_buttons[nIndex - 1]->IsSeparator() && m_buttons[nIndex]->IsSeparator())
            nSeparator = nIndex;
        if (nSeparator != -1)
        {
            delete m_buttons[nSeparator];
            m_buttons.erase(m_buttons.begin() + nSeparator);
            // Turns the separator's place after the first removal into its place before it: the
            // one at 2 in the example was at 3.
            nSeparatorWas = nSeparator < nIndex ? nSeparator : nSeparator + 1;
        }
    }
    // An index kept past the removal moves down by the number of buttons that went in front of it; -1 when it went.
    const auto moved = [&](int nOld) {
        if (nOld == nIndex || (nSeparatorWas != -1 && nOld == nSeparatorWas))
            return -1;
        // In the example C was at 4; both B at 2 and the separator at 3 stood in front of it, so
        // it moves to 4 - 1 - 1 = 2.
        return nOld - (nOld > nIndex ? 1 : 0) - (nSeparatorWas != -1 && nOld > nSeparatorWas ? 1 : 0);
    };

    // While the bar holds the manager's configuration focus, m_nCurBtn is the chosen button. If
    // that button went, the focus is given up too.
    if (m_pManager && m_pManager->GetConfigFocus() == this && m_nCurBtn >= 0)
    {
        m_nCurBtn = moved(m_nCurBtn);
        if (m_nCurBtn == -1)
            m_pManager->SetConfigFocus(nullptr);
    }
    if (m_nRaisedBtn >= 0)
    {
        // The raised button may itself have moved or gone. With none left raised, the timer has
        // nothing to watch.
        m_nRaisedBtn = moved(m_nRaisedBtn);
        if (m_nRaisedBtn == -1 && GetSafeHwnd())
            KillTimer(kRaiseTimer);
    }

    if (!bNoLayout && GetSafeHwnd())
    {
        // A bar with an identifier in the user range does not outlive its last button. Destroying
        // the window may end the object as well, so the function returns without touching a
        // member.
        if (m_buttons.empty() && static_cast<UINT>(GetDlgCtrlID()) >= kFirstUserBarID)
        {
            DestroyWindow();
            return FALSE;
        }
        // The frame makes the new layout first; then the bar is repainted at once.
        if (CFrameWnd* pFrame = GetParentFrame())
            pFrame->RecalcLayout(TRUE);
        InvalidateRect(nullptr, TRUE);
        UpdateWindow();
    }
    return !m_buttons.empty();
}

// Replaces the whole contents. A null or empty list leaves the bar without buttons and still
// counts as success.
BOOL GAXToolBar::SetButtons(const UINT* pIDs, int nCount)
{
    RemoveButtons();
    RemoveConfigFocus(FALSE);
    if (!pIDs || nCount < 1)
        return TRUE;
    for (int i = 0; i < nCount; ++i)
    {
        InsertButton(pIDs[i] == 0 ? CreateSeparator(nullptr) : CreateButton(pIDs[i]));
        // Each button gets its state at once and need not wait for the next idle update to look
        // enabled or checked.
        UpdateButton(GetButtonCount() - 1);
    }
    return TRUE;
}

BOOL GAXToolBar::SetButtons(const GAXToolBar* pOther)
{
    // The identifiers are copied before anything is removed, so pOther may even be this bar. The
    // buttons are made by this bar's own map, and only the commands and their order carry over. A
    // null pOther empties the bar.
    std::vector<UINT> ids;
    if (pOther)
        for (const GAXToolBarButton* pBtn : pOther->m_buttons)
            ids.push_back(pBtn->GetID());
    return SetButtons(ids.data(), static_cast<int>(ids.size()));
}

void GAXToolBar::SetToolBarInfo(int /*nImgWidth*/, int /*nImgHeight*/)
{
    // AdjustSize alone would give hosted windows the size of an image button; the mode sizes every kind.
    for (GAXToolBarButton* pBtn : m_buttons)
    {
        pBtn->AdjustSize();
        pBtn->SetMode(m_nMode);
    }
}

// ---- Queries

GAXToolBarButton* GAXToolBar::IndexToBtn(int nIndex) const
{
    // A bad index throws. The functions that go through here, such as GetItemRect and
    // InvalidateButton, therefore need no check of their own, but their callers must be ready for
    // the exception.
    if (nIndex < 0 || nIndex >= GetButtonCount())
        AfxThrowInvalidArgException();
    return m_buttons[nIndex];
}

UINT GAXToolBar::IndexToCommand(int nIndex) const
{
    return IndexToBtn(nIndex)->GetID();
}

// The first match wins. As separators have the identifier 0, asking for 0 finds the first of them.
int GAXToolBar::CommandToIndex(UINT nID) const
{
    for (int i = 0; i < GetButtonCount(); ++i)
        if (m_buttons[i]->GetID() == nID)
            return i;
    return -1;
}

int GAXToolBar::BtnToIndex(const GAXToolBarButton* pBtn) const
{
    const auto it = std::find(m_buttons.begin(), m_buttons.end(), pBtn);
    return it == m_buttons.end() ? -1 : static_cast<int>(it - m_buttons.begin());
}

GAXToolBarButton* GAXToolBar::GetButton(UINT nID) const
{
    const int nIndex = CommandToIndex(nID);
    return nIndex < 0 ? nullptr : m_buttons[nIndex];
}

int GAXToolBar::HitTest(CPoint& point) const
{
    for (int i = 0; i < GetButtonCount(); ++i)
    {
        const GAXToolBarButton* pBtn = m_buttons[i];
        // Hidden buttons and separators cannot be hit. A point on them gives -1, just like the
        // empty part of the bar.
        if (pBtn->IsHidden() || pBtn->IsSeparator())
            continue;
        CRect rc;
        pBtn->GetItemRect(rc);
        if (rc.PtInRect(point))
            return i;
    }
    return -1;
}

void GAXToolBar::GetItemRect(int nIndex, RECT* pRect) const
{
    CRect rc;
    IndexToBtn(nIndex)->GetItemRect(rc);
    *pRect = rc;
}

UINT GAXToolBar::GetButtonStyle(int nIndex) const
{
    return IndexToBtn(nIndex)->GetStyle();
}

// An unknown command becomes index -1 and ends in the exception of IndexToBtn. The overloads
// differ in nothing but int for an index and UINT for a command, which is why GAXToolBarCmdUI
// casts its unsigned index to int.
UINT GAXToolBar::GetButtonStyle(UINT nID) const
{
    return GetButtonStyle(CommandToIndex(nID));
}

void GAXToolBar::SetButtonStyle(int nIndex, UINT nStyle)
{
    GAXToolBarButton* pBtn = IndexToBtn(nIndex);
    // Idle updates come through here again and again, so an unchanged style must not cause a
    // repaint.
    if (pBtn->GetStyle() == nStyle)
        return;
    pBtn->SetStyle(nStyle);
    InvalidateButton(nIndex);
}

// Names the layout that the bar has now, for committing it again: by its last used width when it
// floats and can change its shape, else by the side it is docked on.
DWORD GAXToolBar::CommitModeOfBar() const
{
    if ((m_dwStyle & CBRS_FLOATING) && (m_dwStyle & CBRS_SIZE_DYNAMIC))
        return LM_COMMIT | LM_MRUWIDTH | LM_HORZ;
    if (m_dwStyle & (CBRS_ALIGN_TOP | CBRS_ALIGN_BOTTOM))
        return LM_COMMIT | LM_HORZDOCK | LM_HORZ;
    return LM_COMMIT | LM_VERTDOCK;
}

void GAXToolBar::SetButtonStyle(int nIndex, UINT nRemove, UINT nAdd)
{
    GAXToolBarButton* pBtn = IndexToBtn(nIndex);
    const UINT nOld = pBtn->GetStyle();
    // Bits are removed before others are added, so one that is in both nRemove and nAdd ends up
    // set.
    const UINT nNew = (nOld & ~nRemove) | nAdd;
    if (nNew == nOld)
        return;
    pBtn->SetStyle(nNew);
    // Unlike the two-argument form, this one allows for a style that alters the buttons' places.
    // The new layout is committed before the frame asks the bar for its size.
    CalcDynamicLayout(0, CommitModeOfBar());
    if (CFrameWnd* pFrame = GetSafeHwnd() ? GetParentFrame() : nullptr)
        pFrame->RecalcLayout(TRUE);
    InvalidateButton(nIndex);
}

void GAXToolBar::SetButtonStyle(UINT nID, UINT nRemove, UINT nAdd)
{
    SetButtonStyle(CommandToIndex(nID), nRemove, nAdd);
}

void GAXToolBar::InvalidateButton(int nIndex)
{
    InvalidateButton(IndexToBtn(nIndex));
}

void GAXToolBar::InvalidateButton(const GAXToolBarButton* pBtn)
{
    if (!pBtn || !GetSafeHwnd())
        return;
    CRect rc;
    pBtn->GetItemRect(rc);
    // No erasing is needed, as OnPaint draws the background together with the buttons.
    InvalidateRect(rc, FALSE);
}

// Nothing is laid out or repainted here. Buttons made later take the mode over in CreateButton.
void GAXToolBar::SetMode(int nMode)
{
    if (nMode == m_nMode)
        return;
    m_nMode = nMode;
    for (GAXToolBarButton* pBtn : m_buttons)
        pBtn->SetMode(nMode);
}

void GAXToolBar::SetNCInflate(CRect rc)
{
    m_rcInflateNCArea = rc;
    // The frame's new layout is what brings the margins into effect, through
    // OnNcCalcSizeDeflateRect. Without a window they are simply kept.
    if (CFrameWnd* pFrame = GetSafeHwnd() ? GetParentFrame() : nullptr)
        pFrame->RecalcLayout(TRUE);
}

// ---- Raising the button under the cursor

void GAXToolBar::RaiseButton(int nIndex, int bRaise)
{
    IndexToBtn(nIndex)->BtnRaise(bRaise);
}

// Finds the button under the cursor and moves the raised look to it. OnMouseMove calls it for each
// move, and the timer calls it in between.
void GAXToolBar::RaiseButton(bool bUpdate)
{
    // No raising takes place while this thread has no active window or while a button is being
    // pressed.
    if (!::GetActiveWindow() || m_nCurBtn != -1 || !GetSafeHwnd())
        return;
    CPoint pt;
    ::GetCursorPos(&pt);
    int nHit = -1;
    // The cursor counts only if the bar itself is the topmost window there, and not one that
    // covers it or a child control of a button.
    if (::WindowFromPoint(pt) == m_hWnd)
    {
        ScreenToClient(&pt);
        nHit = HitTest(pt);
        if (nHit != -1 && (m_buttons[nHit]->GetStyle() & (TBBS_SEPARATOR | TBBS_INDICATOR | TBBS_DISABLED)))
            nHit = -1;
    }
    if (nHit == -1)
    {
        if (m_nRaisedBtn != -1)
            ResetRaisedButton(m_nRaisedBtn, bUpdate);
        return;
    }
    if (nHit == m_nRaisedBtn)
        return;
    // The timer is started with the first raised button and runs on while the look passes from one
    // to the next. It is needed because the bar gets no mouse moves once the cursor has left, and
    // the button would stay raised.
    if (m_nRaisedBtn != -1)
    {
        RaiseButton(m_nRaisedBtn, FALSE);
        InvalidateButton(m_nRaisedBtn);
    }
    else
        SetTimer(kRaiseTimer, kRaiseInterval, nullptr);
    m_nRaisedBtn = nHit;
    RaiseButton(nHit, TRUE);
    InvalidateButton(nHit);
    if (bUpdate)
        UpdateWindow();
}

void GAXToolBar::ResetRaisedButton(int nIndex, bool bUpdate)
{
    GAXToolBarButton* pBtn = IndexToBtn(nIndex);
    pBtn->SetStyle(pBtn->GetStyle() & ~TBBS_RAISED);
    InvalidateButton(pBtn);
    // Cleared together with the timer, so that the next button to be raised starts the timer
    // again.
    m_nRaisedBtn = -1;
    if (GetSafeHwnd())
    {
        KillTimer(kRaiseTimer);
        if (bUpdate)
            UpdateWindow();
    }
}

void GAXToolBar::OnTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent == kRaiseTimer)
        RaiseButton(true);
    else if (nIDEvent == kAnimationTimer)
    {
        // A single button that needs a new picture has the whole bar repainted, once for all of
        // them. If none does, the tick costs nothing.
        if (std::any_of(m_buttons.begin(), m_buttons.end(), [](auto* p) { return p->NeedsAnimationRedraw(); }))
        {
            Invalidate(FALSE);
            UpdateWindow();
        }
    }
    else
        GAXToolBarControlBar::OnTimer(nIDEvent);
}

// ---- Update-UI

void GAXToolBar::OnUpdateCmdUI(CFrameWnd* pTarget, BOOL /*bDisableIfNoHandler*/)
{
    // One state object walks over all buttons: m_pOther is the bar and m_nIndex says which button
    // the handler's answer is for.
    GAXToolBarCmdUI state;
    state.m_pOther = this;
    state.m_nIndexMax = static_cast<UINT>(GetButtonCount());
    for (state.m_nIndex = 0; state.m_nIndex < state.m_nIndexMax; ++state.m_nIndex)
    {
        const GAXToolBarButton* pBtn = m_buttons[state.m_nIndex];
        if (pBtn->IsSeparator())
            continue;
        state.m_nID = pBtn->GetID();
        // A button whose command has no handler is disabled, except for indicators, which keep
        // their look.
        state.DoUpdate(pTarget, !pBtn->IsIndicator());
        // A handler may have rebuilt the bar.
        state.m_nIndexMax = std::min(state.m_nIndexMax, static_cast<UINT>(GetButtonCount()));
    }
}

// Updates a single button without waiting for idle time. The handler that runs here may change the
// bar, so callers have to check their index again afterwards, as OnLButtonDown does.
void GAXToolBar::UpdateButton(int nIndex)
{
    const GAXToolBarButton* pBtn = IndexToBtn(nIndex);
    CWnd* pTarget = GetSafeHwnd() ? GetOwner() : nullptr;
    // The owner is asked if it is a frame, and otherwise the frame that the bar was created with.
    // With neither, the button keeps its state.
    if (!pTarget || !pTarget->IsFrameWnd())
        pTarget = m_pParentFrame;
    if (!pTarget)
        return;
    GAXToolBarCmdUI state;
    state.m_pOther = this;
    state.m_nIndex = static_cast<UINT>(nIndex);
    state.m_nIndexMax = static_cast<UINT>(GetButtonCount());
    state.m_nID = pBtn->GetID();
    state.DoUpdate(pTarget, m_bNotifyMode ? FALSE : !pBtn->IsIndicator());
}

LRESULT GAXToolBar::OnInitialUpdate(WPARAM /*wParam*/, LPARAM /*lParam*/)
{
    return OnIdleUpdateCmdUI(TRUE, 0);
}

void GAXToolBarCmdUI::Enable(BOOL bOn)
{
    m_bEnableChanged = TRUE;
    // The cast is unchecked, so this class may be used with a GAXToolBar in m_pOther and nothing
    // else.
    auto* pBar = static_cast<GAXToolBar*>(m_pOther);
    const UINT nStyle = pBar->GetButtonStyle(static_cast<int>(m_nIndex)) & ~TBBS_DISABLED;
    pBar->SetButtonStyle(static_cast<int>(m_nIndex), nStyle | (bOn ? 0 : TBBS_DISABLED));
}

// Any call makes the button a check box, even one with 0. A value of 1 checks it, 2 makes it
// undetermined, and others leave it unchecked.
void GAXToolBarCmdUI::SetCheck(int nCheck)
{
    auto* pBar = static_cast<GAXToolBar*>(m_pOther);
    UINT nStyle =
        (pBar->GetButtonStyle(static_cast<int>(m_nIndex)) & ~(TBBS_CHECKED | TBBS_INDETERMINATE)) | TBBS_CHECKBOX;
    if (nCheck == 1)
        nStyle |= TBBS_CHECKED;
    else if (nCheck == 2)
        nStyle |= TBBS_INDETERMINATE;
    pBar->SetButtonStyle(static_cast<int>(m_nIndex), nStyle);
}

void GAXToolBarCmdUI::SetText(LPCTSTR pszText)
{
    auto* pBar = static_cast<GAXToolBar*>(m_pOther);
    GAXToolBarButton* pBtn = pBar->IndexToBtn(static_cast<int>(m_nIndex));
    // Edits, labels and statics take the text into their windows; the other kinds of these types have none. Text that
    // the user is typing is left alone.
    if (const int nType = pBtn->GetType();
        nType == GAXToolBarButtonWnd::kTypeTextBox || nType == GAXToolBarButtonWnd::kTypeLabel)
    {
        CString strText(pszText ? pszText : L"");
        if (auto* pEdit = dynamic_cast<GAXToolBarButtonEdit*>(pBtn); pEdit && !pEdit->HasFocus())
            pEdit->SetEditText(strText);
        else if (auto* pLabel = dynamic_cast<GAXToolBarButtonLabel*>(pBtn))
            pLabel->SetStaticText(strText);
        else if (auto* pStatic = dynamic_cast<GAXToolBarButtonStatic*>(pBtn))
            pStatic->SetStaticText(strText);
        // For these types the text belongs to the window, so the button's own text is left alone.
        return;
    }
    if (pBtn->GetText() != pszText)
        pBtn->SetButtonText(pszText ? pszText : L"");
}

// ---- Painting

COLORREF GAXToolBar::EraseColour() const
{
    if (const COLORREF* pColour = ToolbarSkin().background_colour())
        return *pColour;
    return m_pManager ? m_pManager->GetBarColour() : ::GetSysColor(COLOR_BTNFACE);
}

BOOL GAXToolBar::OnEraseBkgnd(CDC* pDC)
{
    CRect rc;
    GetClientRect(rc);
    pDC->FillSolidRect(rc, EraseColour());
    return TRUE;
}

void GAXToolBar::OnPaint()
{
    CPaintDC paint(this);
    // An empty bar shows what OnEraseBkgnd has filled in. The paint DC above has already marked
    // the area as painted.
    if (m_buttons.empty())
        return;
    CRect rcClient;
    GetClientRect(rcClient);
    CRect rcClip;
    paint.GetClipBox(rcClip);
    if (!CRect().IntersectRect(rcClient, rcClip) && !CRect().IntersectRect(rcClient, &paint.m_ps.rcPaint))
        return;
    CDC dcMemory;
    dcMemory.CreateCompatibleDC(nullptr);
    CBitmap bitmap;
    // The bitmap must match the paint DC: a new memory DC holds a monochrome bitmap, and one made
    // to match it would lose the colours.
    bitmap.CreateCompatibleBitmap(&paint, rcClient.Width(), rcClient.Height());
    const ScopedSelect selected(dcMemory, bitmap);
    // The whole client area is put together off screen and copied in one go, so the buttons do not
    // flicker between background and image.
    DrawBackground(&dcMemory, rcClient);
    DrawButtons(&dcMemory);
    paint.BitBlt(0, 0, rcClient.Width(), rcClient.Height(), &dcMemory, 0, 0, SRCCOPY);
}

void GAXToolBar::DrawBackground(CDC* pDC, CRect rc)
{
    // A plain bar is filled with a single colour, taken from its own skin, then the manager, then
    // the system. Others draw the full skin background if there is one and otherwise that of the
    // base class.
    if (m_dwToolBarStyle & CBRS_EX_PLAINBACKGROUND)
    {
        const COLORREF* pColour =
            m_strSkinName.IsEmpty() ? nullptr : ToolbarSkin()[CStringA(m_strSkinName)].background_colour();
        pDC->FillSolidRect(rc, pColour ? *pColour
                                       : (m_pManager ? m_pManager->GetBarColour() : ::GetSysColor(COLOR_BTNFACE)));
        return;
    }
    if (!m_strSkinName.IsEmpty())
        if (KTStyleClass& skin = ToolbarSkin()[CStringA(m_strSkinName)]; skin.IsBackgroundAvailable())
        {
            skin.DrawBackground(pDC, rc);
            return;
        }
    GAXControlBar::DrawBackground(pDC, rc);
}

void GAXToolBar::DrawButtons(CDC* pDC)
{
    for (GAXToolBarButton* pBtn : m_buttons)
        if (!pBtn->IsHidden())
            pBtn->DrawButton(*pDC);
}

bool GAXToolBar::IsInFrameDockBar() const
{
    return m_nDockBarID >= AFX_IDW_DOCKBAR_TOP && m_nDockBarID <= AFX_IDW_DOCKBAR_BOTTOM;
}

void GAXToolBar::OnNcPaint()
{
    CWindowDC dc(this);
    CRect rcWindow;
    GetWindowRect(rcWindow);
    CRect rcClient;
    GetClientRect(rcClient);
    ClientToScreen(rcClient);
    rcClient.OffsetRect(-rcWindow.TopLeft());
    rcWindow.OffsetRect(-rcWindow.TopLeft());
    // The buttons' area is left to OnPaint. The clipping has to be set before the background is
    // drawn over the whole window.
    dc.ExcludeClipRect(rcClient);
    if (!IsInFrameDockBar() || !m_bDrawBorders)
        return;
    DrawBackground(&dc, rcWindow);
    DrawGripper(&dc, IsBarHorizontal() ? CPoint(m_nDockedBarStartSize, 0) : CPoint(0, m_nDockedBarStartSize));
    DrawEnds(&dc, rcWindow);
}

// The margins of SetNCInflate apply in every state, the strips at start and end only to a docked
// bar with borders. With margins of 1, a start of 8 and an end of 2, a horizontal 200 by 30 keeps
// 9 to 197 across and 1 to 29 down. OnNcPaint draws under the same condition, so the two must
// change together.
void GAXToolBar::OnNcCalcSizeDeflateRect(CRect& rect)
{
    rect.DeflateRect(m_rcInflateNCArea.left, m_rcInflateNCArea.top, m_rcInflateNCArea.right, m_rcInflateNCArea.bottom);
    if (!IsInFrameDockBar() || !m_bDrawBorders)
        return;
    if (IsBarHorizontal())
    {
        rect.left += m_nDockedBarStartSize;
        rect.right -= m_nDockedBarEndSize;
    }
    else
    {
        rect.top += m_nDockedBarStartSize;
        rect.bottom -= m_nDockedBarEndSize;
    }
}

// ---- Non-client mouse, activation, showing

LRESULT GAXToolBar::OnNcHitTest(CPoint /*point*/)
{
    // With all of a docked bar reported as client area, a press on its gripper reaches
    // OnLButtonDown, which finds no button there and passes it to the base class.
    if (IsInFrameDockBar())
        return HTCLIENT;
    return static_cast<LRESULT>(Default());
}

void GAXToolBar::OnNcLButtonDown(UINT nHitTest, CPoint /*point*/)
{
    if (!IsInFrameDockBar())
    {
        Default();
        return;
    }
    // The hit codes for the edges and corners follow one another from HTLEFT to HTBOTTOMRIGHT, so
    // this range covers every sizing border. A second press does not restart tracking that is
    // under way.
    if (!m_bTracking && nHitTest >= HTLEFT && nHitTest <= HTBOTTOMRIGHT)
        StartTracking(nHitTest);
}

int GAXToolBar::OnMouseActivate(CWnd* pTopWnd, UINT nHitTest, UINT message)
{
    // The press still arrives, but while a docked bar is being configured it does not activate the
    // window.
    if (m_bConfigMode && IsInFrameDockBar())
        return MA_NOACTIVATE;
    return GAXToolBarControlBar::OnMouseActivate(pTopWnd, nHitTest, message);
}

void GAXToolBar::OnShowWindow(BOOL bShow, UINT /*nStatus*/)
{
    NotifyManager(bShow ? BARNOTIFY_SHOWN : BARNOTIFY_HIDDEN);
    Default();
}

void GAXToolBar::OnWindowPosChanging(WINDOWPOS* pPos)
{
    // SetWindowPos can show or hide the bar as well, and the flags tell of it here. The manager
    // may hear of one change both from here and from OnShowWindow.
    if (pPos->flags & SWP_HIDEWINDOW)
        NotifyManager(BARNOTIFY_HIDDEN);
    else if (pPos->flags & SWP_SHOWWINDOW)
        NotifyManager(BARNOTIFY_SHOWN);
    const DWORD dwBorders = m_dwStyle & CBRS_BORDER_ANY;
    // The border bits are hidden from the base class during its handling and then put back. Other
    // bits that it changes in the meantime are kept.
    m_dwStyle &= ~CBRS_BORDER_ANY;
    GAXControlBar::OnWindowPosChanging(pPos);
    m_dwStyle |= dwBorders;
    if ((m_dwStyle & CBRS_SIZE_DYNAMIC) && !(pPos->flags & SWP_NOSIZE))
    {
        CRect rc;
        GetWindowRect(rc);
        // The message comes before the change, so the window still has its old size to compare
        // with. A bar that can change its shape may wrap its buttons differently at a new size, so
        // all of it is repainted.
        if (rc.Width() != pPos->cx || rc.Height() != pPos->cy)
            InvalidateRect(nullptr, TRUE);
    }
}

void GAXToolBar::OnDestroy()
{
    // The focus is given back and the manager told while the bar still has its window.
    RemoveConfigFocus(FALSE);
    NotifyManager(BARNOTIFY_DESTROYED);
    GAXToolBarControlBar::OnDestroy();
}

// ---- The press

CWnd* GAXToolBar::StatusOwner() const
{
    return GetOwner();
}

// A press means one of four things: off the buttons it belongs to the base class, in configuration
// mode it drags a button, with Alt it also drags one, and otherwise it starts a normal press.
void GAXToolBar::OnLButtonDown(UINT nFlags, CPoint point)
{
    const int i = HitTest(point);
    const bool bAlt = ::GetKeyState(VK_MENU) < 0 && IsBarFlyByCustom();
    if (i == -1)
    {
        GAXControlBar::OnLButtonDown(nFlags, point);
        return;
    }
    GAXToolBarButton* pBtn = m_buttons[i];
    // Disabled buttons ignore a normal press but can still be dragged.
    if (!m_bConfigMode && !bAlt && pBtn->IsDisabled())
        return;
    if (m_bConfigMode && m_pManager)
    {
        if (!m_bFixed && pBtn->CanDrag())
            DragButton(i, point);
        return;
    }
    if (bAlt && m_pManager)
    {
        if (!pBtn->CanDrag())
            return;
        // The system's default handling of the press forgets that releasing Alt would open the menu bar.
        ::DefWindowProc(m_hWnd, WM_LBUTTONDOWN, nFlags, MAKELPARAM(point.x, point.y));
        ResetRaisedButton(i, true);
        // The drag can end with the bar destroyed, so the manager is kept in a local variable.
        GAXToolBarManager* pMgr = m_pManager;
        const int nDragged = [&] {
            // The flag keeps OnCancelMode from stepping in during the drag. It is static, so
            // putting it back is possible even after the bar is gone.
            const ScopedRestore altDrag(m_bAltDrag, 1);
            return DragButton(i, point);
        }();
        // The bar may be gone; only the manager's focus holder is touched.
        if (nDragged)
            if (GAXToolBar* pFocus = pMgr->GetConfigFocus())
                pFocus->RemoveConfigFocus(TRUE);
        return;
    }
    // The state is brought up to date just before the press. The handler may have removed buttons,
    // hence the check of the index.
    UpdateButton(i);
    if (i < GetButtonCount())
        StartPress(i, point);
}

// The window class asks for double clicks, so the second of two quick clicks arrives here. It is
// treated as another press; otherwise every other quick click on a button would be lost.
void GAXToolBar::OnLButtonDblClk(UINT nFlags, CPoint point)
{
    const int i = HitTest(point);
    const bool bAlt = ::GetKeyState(VK_MENU) < 0;
    if (i == -1 || m_bConfigMode)
    {
        GAXControlBar::OnLButtonDblClk(nFlags, point);
        return;
    }
    if (bAlt)
    {
        GAXControlBar::OnLButtonDblClk(nFlags, point);
        return;
    }
    if (m_buttons[i]->IsDisabled())
        return;
    UpdateButton(i);
    if (i >= GetButtonCount() || !StartPress(i, point))
        return;
    // The owner is asked to show the command's description; OnLButtonUp puts the idle message
    // back.
    if (CWnd* pOwner = StatusOwner())
        pOwner->SendMessage(WM_SETMESSAGESTRING, m_buttons[i]->GetID(), 0);
}

/// A kind may run its command as soon as it is pressed, and the host's handler may rebuild the bar or destroy it. The
/// press then follows no button: the one pressed is gone, or another stands in its place.
bool GAXToolBar::StartPress(int nIndex, CPoint point)
{
    GAXToolBarButton* pBtn = m_buttons[nIndex];
    const WindowWatch watch(*this);
    // Whether the window still lives is asked before any member is read again.
    if (!pBtn->BtnPressDown(point) || !watch.IsAlive())
        return false;
    if (nIndex >= GetButtonCount() || m_buttons[nIndex] != pBtn)
        return false;
    m_nCurBtn = nIndex;
    InvalidateButton(nIndex);
    UpdateWindow();
    // With the capture, the release reaches OnLButtonUp even if the mouse has left the bar by
    // then.
    SetCapture();
    return true;
}

void GAXToolBar::CancelPress()
{
    // If the bar has lost buttons since the press, the index no longer fits and is merely
    // forgotten.
    if (m_nCurBtn < 0 || m_nCurBtn >= GetButtonCount())
    {
        m_nCurBtn = -1;
        return;
    }
    GAXToolBarButton* pBtn = m_buttons[m_nCurBtn];
    // Every cancelled press ends the pressed look, whatever the kind does.
    pBtn->BtnPressCancel();
    pBtn->ModifyStyle(TBBS_PRESSED, 0);
    InvalidateButton(pBtn);
    m_nCurBtn = -1;
    UpdateWindow();
}

void GAXToolBar::OnMouseMove(UINT /*nFlags*/, CPoint point)
{
    if (m_bConfigMode)
    {
        if (m_bTracking)
            OnTrackUpdateSize(point);
        Default();
        return;
    }
    if (m_nCurBtn != -1 && m_nCurBtn < GetButtonCount())
    {
        GAXToolBarButton* pBtn = m_buttons[m_nCurBtn];
        const UINT nBefore = pBtn->GetStyle();
        // The button follows the mouse while the bar has the capture. If something else has taken
        // it, the release may never arrive, so the press ends here.
        if (::GetCapture() == m_hWnd)
            pBtn->BtnPressMouseMove(point);
        else
        {
            CancelPress();
            if (CWnd* pOwner = StatusOwner())
                pOwner->SendMessage(WM_SETMESSAGESTRING, AFX_IDS_IDLEMESSAGE);
        }
        // The button repaints when the move changed its look, as when the mouse slides off it, and
        // not with every move.
        if (pBtn->GetStyle() != nBefore)
        {
            InvalidateButton(pBtn);
            UpdateWindow();
        }
        return;
    }
    RaiseButton(true);
    if (m_bTracking)
        OnTrackUpdateSize(point);
    Default();
}

void GAXToolBar::OnLButtonUp(UINT /*nFlags*/, CPoint point)
{
    if (m_bTracking)
        StopTracking();
    Default();
    if (m_bConfigMode || m_nCurBtn == -1)
        return;
    // Without the capture the press was broken off from outside, so no command is run.
    if (::GetCapture() != m_hWnd)
    {
        CancelPress();
        return;
    }
    const int i = m_nCurBtn;
    ::ReleaseCapture();
    if (CWnd* pOwner = StatusOwner())
        pOwner->SendMessage(WM_SETMESSAGESTRING, AFX_IDS_IDLEMESSAGE);
    // The messages sent so far may have run code that removed buttons, so the index is checked
    // before each use.
    if (i >= GetButtonCount())
    {
        m_nCurBtn = -1;
        return;
    }
    UpdateButton(i);
    InvalidateButton(i);
    UpdateWindow();
    if (i >= GetButtonCount())
    {
        m_nCurBtn = -1;
        return;
    }
    // The button itself decides whether the release counts: 0 means that there is no command to
    // send.
    const UINT nCommand = m_buttons[i]->BtnPressUp(point);
    if (nCommand == 0)
    {
        m_nCurBtn = -1;
        InvalidateButton(i);
        return;
    }
    if (i < GetButtonCount())
    {
        InvalidateButton(i);
        UpdateWindow();
    }
    // The press is over before the command goes out. Its handler may open a dialog, rebuild the
    // bar or destroy it, so no member is touched after the message is sent.
    m_nCurBtn = -1;
    if (m_pParentFrame)
        m_pParentFrame->SendMessage(WM_COMMAND, nCommand, reinterpret_cast<LPARAM>(m_hWnd));
}

void GAXToolBar::OnCancelMode()
{
    Default();
    // In configuration mode and during a drag with Alt, m_nCurBtn and the capture do not belong to
    // a normal press and are left alone.
    if (m_bConfigMode || m_bAltDrag || m_nCurBtn == -1)
        return;
    if (::GetCapture() == m_hWnd)
        ::ReleaseCapture();
    CancelPress();
}

// ---- Tooltips, commands, storing

INT_PTR GAXToolBar::OnToolHitTest(CPoint point, TOOLINFO* pTI) const
{
    // Child windows in the bar answer first. After them comes the button under the point, which
    // fills in the tip itself.
    if (const INT_PTR nHit = CWnd::OnToolHitTest(point, pTI); nHit != -1)
        return nHit;
    const int i = HitTest(point);
    return i == -1 ? -1 : m_buttons[i]->OnToolHitTest(point, pTI);
}

BOOL GAXToolBar::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    if (ReflectOnCmdMsg(nID, nCode, pExtra, pHandlerInfo, this))
        return TRUE;
    return CCmdTarget::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

void GAXToolBar::Serialize(CArchive& ar)
{
    // Only a schema number is stored. The buttons and their order are not part of the archive.
    KTFF::SerializeSchema(ar, 0, 0);
}

void GAXToolBar::OnBarStyleChange(DWORD dwOldStyle, DWORD dwNewStyle)
{
    GAXToolBarControlBar::OnBarStyleChange(dwOldStyle, dwNewStyle);
    // The buttons hear of it after the base class has dealt with the change.
    for (GAXToolBarButton* pBtn : m_buttons)
        pBtn->BarStyleChanged(dwNewStyle);
}
