#pragma once

#include "../values/ValueForm.h"
#include "ButtonFixtureIds.h"

#include <OrvelFramework/DC.h>
#include <OrvelFramework/ImageList.h>

constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kGreen = RGB(0, 255, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);
constexpr COLORREF kYellow = RGB(255, 255, 0);

/// A form, a place on it, and a list of three images of 16 by 16: red, green and blue.
class ButtonTest : public ValueFormTest
{
protected:
    static constexpr CRect kPlace{20, 20, 100, 50};

    ButtonTest()
    {
        images.Create(16, 16, ILC_COLOR24 | ILC_MASK, 0, 1);
        for (const COLORREF colour : {kRed, kGreen, kBlue})
        {
            const std::vector<DWORD> pixels(16 * 16, RGB(GetBValue(colour), GetGValue(colour), GetRValue(colour)));
            CBitmap image;
            image.CreateBitmap(16, 16, 1, 32, pixels.data());
            images.Add(&image, RGB(255, 0, 255));
        }
        user.MoveTo(Away());
    }

    POINT Away() const { return At(form, 400, 300); }
    static Notice Click(UINT nID = kControlID) { return {nID, BN_CLICKED}; }

    static COLORREF Middle(HWND hWnd) { return CaptureClient(hWnd).At(CentreOf(ClientRectOf(hWnd))); }
    static CRect BoundsOf(HWND hWnd, COLORREF colour) { return CaptureClient(hWnd).BoundsOf(colour); }

    /// The frame of one pixel round a window, told by where the shadow lies.
    static std::string EdgeOf(HWND hWnd)
    {
        const Picture picture = CaptureClient(hWnd);
        if (picture.At(0, 0) == ::GetSysColor(COLOR_BTNSHADOW))
            return "sunken";
        return picture.At(picture.Width() - 1, 0) == ::GetSysColor(COLOR_BTNSHADOW) ? "raised" : "flat";
    }

    /// Rests the mouse on a place, and answers the tooltip that appears.
    std::wstring TipAt(Place place)
    {
        user.GlideTo(place).MoveBy(1, 0).WaitUntil([] { return VisibleWindowOfClass(TOOLTIPS_CLASS); });
        const HWND hTip = VisibleWindowOfClass(TOOLTIPS_CLASS);
        wchar_t szText[256] = {};
        TOOLINFO tool{TTTOOLINFOW_V2_SIZE};
        ::SendMessage(hTip, TTM_GETCURRENTTOOL, 0, reinterpret_cast<LPARAM>(&tool));
        tool.lpszText = szText;
        ::SendMessage(hTip, TTM_GETTEXT, std::size(szText), reinterpret_cast<LPARAM>(&tool));
        return szText;
    }

    CImageList images;
};

/// A parent that answers a command by calling a function.
struct CommandTaker : CWnd
{
    CommandTaker(CWnd& parent, std::function<void()> act) : onCommand(std::move(act))
    {
        Create(nullptr, L"", WS_VISIBLE, parent.GetClientRect(), &parent, 2);
    }

    BOOL OnCommand(WPARAM, LPARAM) override
    {
        onCommand();
        return TRUE;
    }

    std::function<void()> onCommand;
};
