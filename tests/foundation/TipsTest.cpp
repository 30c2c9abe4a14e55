/*
 * Tests tooltips that their owner shows and hides, tooltips whose texts a form supplies on
 * request, and the status tip window. The fixture puts a visible form into a host window, and
 * simulated mouse input brings the tips up. The two free functions look at whichever tooltip
 * control is visible at that moment, so a test waits for a tip before it reads the text.
 */
#include <support/Support.h>

#include <OrvelUI/foundation/GAXStatusTip.h>
#include <OrvelUI/foundation/GAXToolTip.h>
#include <OrvelUI/foundation/GAXTooltipHelper.h>

#include <OrvelFramework/Controls.h>

namespace
{
HWND VisibleTip()
{
    return VisibleWindowOfClass(TOOLTIPS_CLASS);
}

std::wstring ShownText()
{
    wchar_t szText[256]{};
    TOOLINFO tool{.cbSize = TTTOOLINFOW_V2_SIZE};
    ::SendMessage(VisibleTip(), TTM_GETCURRENTTOOL, 0, reinterpret_cast<LPARAM>(&tool));
    // The first message fills in the window and id that name the current tool; TTM_GETTEXT needs
    // both, and a buffer to write to.
    tool.lpszText = szText;
    ::SendMessage(VisibleTip(), TTM_GETTEXT, std::size(szText), reinterpret_cast<LPARAM>(&tool));
    return szText;
}

class Form : public CWnd, public GAXTooltipHelper
{
public:
    INT_PTR OnToolHitTest(CPoint pt, TOOLINFO* pTI) const override { return OnToolHitTestHelper(this, pt, pTI); }
    BOOL OnNeedText(UINT nID, NMHDR* pHeader, LRESULT* pResult)
    {
        return OnToolTipNotifyHelper(this, nID, pHeader, pResult);
    }

    std::map<UINT, CString> tips;

private:
    // An id without an entry yields an empty text, because operator[] inserts one.
    void GetToolTipTextHelper(UINT nID, CString& text) override { text = tips[nID]; }

    DECLARE_MESSAGE_MAP()
};

// The range takes every 16-bit id, so one handler answers for all child controls.
BEGIN_MESSAGE_MAP(Form, CWnd)
    ON_NOTIFY_EX_RANGE(TTN_NEEDTEXTW, 0, 0xFFFF, &Form::OnNeedText)
END_MESSAGE_MAP()

class Tips : public UiTest
{
protected:
    Tips() { form.Create(nullptr, L"", WS_VISIBLE, CRect(0, 0, 400, 300), CWnd::FromHandle(host), 1); }

    HostWindow host;
    Form form;
};

TEST_F(Tips, AnOwnersTipComesAndGoesAsItIsTold)
{
    GAXToolTip tip(form, true, TTS_NOPREFIX);
    user.MoveTo(At(form, 50, 50));
    for (const LPCWSTR pszText : {L"Crimson", L"Teal"})
    {
        tip.SetText(pszText);
        tip.Show({50, 50});
        user.WaitUntil(VisibleTip);
        EXPECT_EQ(ShownText(), pszText);
        tip.SetWidth(120);
        EXPECT_EQ(::SendMessage(VisibleTip(), TTM_GETMAXTIPWIDTH, 0, 0), 120);

        // Hide is called on a temporary that dies with this statement, so neither the call nor the
        // destructor may take the tip down.
        GAXToolTip(tip).Hide();
        EXPECT_TRUE(VisibleTip()) << "a copy has no hold on the control";
        tip.Hide();
        EXPECT_FALSE(VisibleTip());
    }

    tip.Show({50, 50});
    user.WaitUntil(VisibleTip);
    ::DestroyWindow(VisibleTip());
    tip.Show({50, 50});
    user.WaitUntil(VisibleTip);
}

TEST_F(Tips, ChildControlsGetTheirTextsFromOneFunction)
{
    CButton button;
    button.Create(L"Go", WS_VISIBLE, CRect(0, 0, 80, 30), &form, 20);
    CEdit edit;
    edit.Create(WS_VISIBLE, CRect(100, 0, 180, 30), &form, 21);
    form.tips = {{20, L"Starts the job"}, {21, CString(L'x', 2000)}};
    form.EnableToolTips();

    user.GlideTo(button).WaitUntil(VisibleTip);
    EXPECT_EQ(ShownText(), L"Starts the job");

    TOOLINFO onButton{.cbSize = sizeof(TOOLINFO)};
    TOOLINFO onEdit = onButton;
    EXPECT_EQ(form.OnToolHitTest({5, 5}, &onButton), 20);
    EXPECT_EQ(form.OnToolHitTest({105, 5}, &onEdit), 21);
    // Below both controls there is no tool, and a null TOOLINFO is accepted.
    EXPECT_EQ(form.OnToolHitTest({5, 200}, nullptr), -1);
    EXPECT_EQ(onButton.uFlags, UINT{TTF_IDISHWND});
    EXPECT_EQ(onEdit.uFlags, TTF_IDISHWND | TTF_CENTERTIP | TTF_NOTBUTTON);

    // The request is ANSI and carries the edit's window handle as its id. The handler is given id
    // 0, so it has to get 21 from the window to find the text, which comes back cut from 2000 to
    // 1023 characters.
    NMTTDISPINFOA request{.hdr = {nullptr, onEdit.uId, TTN_NEEDTEXTA}, .uFlags = TTF_IDISHWND};
    LRESULT result = 1;
    EXPECT_TRUE(form.OnNeedText(0, &request.hdr, &result));
    EXPECT_EQ(request.lpszText, std::string(1023, 'x'));
}

TEST_F(Tips, TheStatusTipFitsItsTextAndHidesWhenClicked)
{
    GAXStatusTip tip;
    ASSERT_TRUE(tip.Create(&form));
    tip.SetWindowText(L"12 mm");
    const CSize oneLine = tip.GetWindowRect().Size();
    tip.SetWindowText(L"12 mm\n12 mm");
    // The height is that of the lines plus 4 pixels: with lines of h, one gives h + 4 and two give
    // 2h + 4, which is 2(h + 4) - 4.
    EXPECT_EQ(tip.GetWindowRect().Size(), CSize(oneLine.cx, 2 * oneLine.cy - 4));

    tip.Move({300, 300});
    tip.Show(TRUE);
    user.Settle();
    EXPECT_EQ(tip.GetWindowRect().TopLeft(), CPoint(300, 300));
    const Picture picture = CaptureWindow(tip);
    EXPECT_EQ(picture.At(0, 0), RGB(0, 0, 0));
    EXPECT_EQ(picture.At(1, 1), ::GetSysColor(COLOR_INFOBK));
    // Something other than background is drawn below the height of a single line, so the second
    // line is really painted.
    EXPECT_GT(CaptureClient(tip).BoundsOfAllBut(::GetSysColor(COLOR_INFOBK)).bottom, oneLine.cy);

    user.Click(tip);
    EXPECT_FALSE(tip.IsWindowVisible());
    EXPECT_EQ(::GetActiveWindow(), host);
}
} // namespace
