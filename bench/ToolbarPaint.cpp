// A toolbar's repaint against the system's toolbar with the same images, and its idle update of many bars against
// that of one.

#include "Benchmark.h"
#include "ToolbarImageIds.h"

#include <OrvelFramework/ImageList.h>
#include <OrvelUI/foundation/GAXBitmapManager.h>
#include <OrvelUI/toolbars/core/GAXToolBarManager.h>

namespace
{
constexpr UINT kFirstCommand = 40000;
constexpr int kImage = 24;
constexpr DWORD kBarStyle = WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_SIZE_DYNAMIC;

/// A frame whose toolbars all share one manager and one image for every command.
class BarsFrame : public CFrameWnd
{
public:
    BarsFrame(int nBars, int nButtons)
    {
        Create(nullptr, L"", WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN | WS_VISIBLE, CRect(0, 0, 1260, 900));
        // This creates the dock bars, so it must come before DockControlBar below looks for the
        // top one.
        EnableDocking(CBRS_ALIGN_ANY);
        m_manager.SetBitmapManager(&m_images);
        std::vector<UINT> ids;
        for (int i = 0; i < nButtons; ++i)
        {
            ids.push_back(kFirstCommand + i);
            m_images.AddBitmap(kFirstCommand + i, IDB_TOOLBAR_IMAGE);
        }
        for (int n = 0; n < nBars; ++n)
        {
            // The manager deletes its toolbars.
            auto& bar = *m_bars.emplace_back(new GAXToolBar);
            bar.SetManager(&m_manager, true);
            // Each bar gets a child window ID of its own: ten bars take 0xE900 to 0xE909.
            bar.Create(L"Bar", this, nullptr, 0xE900 + n, kBarStyle, 0);
            bar.SetButtons(ids.data(), nButtons);
            bar.EnableDocking(CBRS_ALIGN_ANY);
            DockControlBar(&bar, AFX_IDW_DOCKBAR_TOP);
        }
        RecalcLayout();
        for (GAXToolBar* pBar : m_bars)
            pBar->UpdateWindow();
    }

    // The window is destroyed here, while this class's empty PostNcDestroy is still the one
    // called: the base version deletes the frame object. The manager and the images are also still
    // alive at this point.
    ~BarsFrame() override { DestroyWindow(); }

    // It lives on the stack.
    void PostNcDestroy() override {}

    GAXToolBar& Bar(int n) { return *m_bars[n]; }
    int Count() const { return static_cast<int>(m_bars.size()); }
    GAXBitmapManager& Images() { return m_images; }

    // Sends each bar the message that MFC sends when the program goes idle. TRUE asks for commands
    // without a handler to be disabled, which OnCmdMsg below prevents by answering for them.
    void IdleUpdate()
    {
        for (GAXToolBar* pBar : m_bars)
            pBar->SendMessage(WM_IDLEUPDATECMDUI, TRUE);
        ::GdiFlush();
    }

    // Every command has a handler that leaves it enabled, so that an idle update changes nothing.
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override
    {
        // Covers commands 40000 to 40099, so a bar may have up to 100 buttons before some fall
        // through to the base class.
        if (nID >= kFirstCommand && nID < kFirstCommand + 100 && nCode == CN_UPDATE_COMMAND_UI)
        {
            static_cast<CCmdUI*>(pExtra)->Enable(TRUE);
            return TRUE;
        }
        return CFrameWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
    }

private:
    // Declared before the manager, which is given its address, so that the images outlive the
    // manager.
    GAXBitmapManager m_images{kImage, kImage};
    GAXToolBarManager m_manager{this, nullptr};
    std::vector<GAXToolBar*> m_bars;
};

/// The system's toolbar, with the same image on every button.
class SystemToolbar
{
public:
    SystemToolbar(CWnd& parent, GAXBitmapManager& images, int nButtons)
    {
        m_images.Create(kImage, kImage, ILC_COLOR32, 1, 0);
        m_images.Add(CopyOfImage(images), nullptr);
        m_hWnd = ::CreateWindowExW(0, TOOLBARCLASSNAMEW, L"",
                                   WS_CHILD | WS_VISIBLE | TBSTYLE_FLAT | CCS_NODIVIDER | CCS_NORESIZE, 0, 400, 1200,
                                   40, parent.m_hWnd, nullptr, nullptr, nullptr);
        ::SendMessageW(m_hWnd, TB_BUTTONSTRUCTSIZE, sizeof(TBBUTTON), 0);
        ::SendMessageW(m_hWnd, TB_SETIMAGELIST, 0, reinterpret_cast<LPARAM>(m_images.GetSafeHandle()));
        // The control copies the buttons when they are added, so the vector may go when the
        // constructor ends.
        std::vector<TBBUTTON> buttons(static_cast<size_t>(nButtons));
        // The first field is the image index, 0 on each button, as the list holds a single image.
        for (int i = 0; i < nButtons; ++i)
            buttons[i] = TBBUTTON{0, static_cast<int>(kFirstCommand + i), TBSTATE_ENABLED, BTNS_BUTTON, {}, 0, 0};
        ::SendMessageW(m_hWnd, TB_ADDBUTTONS, buttons.size(), reinterpret_cast<LPARAM>(buttons.data()));
        ::UpdateWindow(m_hWnd);
    }

    // The window goes first, as it still refers to the image list, a member that is released after
    // this body.
    ~SystemToolbar()
    {
        ::DestroyWindow(m_hWnd);
        // The image list took a copy of the pixels, so this bitmap has to be deleted separately.
        if (m_hImage)
            ::DeleteObject(m_hImage);
    }

    void Repaint() const
    {
        ::RedrawWindow(m_hWnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
        ::GdiFlush();
    }

private:
    /// The command image, alone in a bitmap of its own.
    CBitmap* CopyOfImage(GAXBitmapManager& images)
    {
        // The first command stands for the rest, as BarsFrame gives the same image to each. The
        // image need not start at the corner of the source bitmap, so the origin says where to
        // copy from.
        const auto [hSource, ptOrigin] = images.GetEnabledBitmap(kFirstCommand);
        BITMAPINFO info{{sizeof(BITMAPINFOHEADER), kImage, -kImage, 1, 32, BI_RGB}};
        void* pBits = nullptr;
        m_hImage = ::CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &pBits, nullptr, 0);
        const HDC hSourceDC = ::CreateCompatibleDC(nullptr);
        const HDC hTargetDC = ::CreateCompatibleDC(nullptr);
        const HGDIOBJ hOldSource = ::SelectObject(hSourceDC, hSource);
        const HGDIOBJ hOldTarget = ::SelectObject(hTargetDC, m_hImage);
        ::BitBlt(hTargetDC, 0, 0, kImage, kImage, hSourceDC, ptOrigin.x, ptOrigin.y, SRCCOPY);
        ::SelectObject(hSourceDC, hOldSource);
        ::SelectObject(hTargetDC, hOldTarget);
        ::DeleteDC(hSourceDC);
        ::DeleteDC(hTargetDC);
        return CBitmap::FromHandle(m_hImage);
    }

    HWND m_hWnd = nullptr;
    HBITMAP m_hImage = nullptr;
    CImageList m_images;
};

const Benchmark toolbarPaint("toolbar-paint", 1.0, [] {
    constexpr int kButtons = 40;
    BarsFrame frame(1, kButtons);
    // Declared after the frame and so destroyed before it; the frame would otherwise take this
    // child window down with it.
    const SystemToolbar system(frame, frame.Images(), kButtons);
    GAXToolBar& bar = frame.Bar(0);
    const auto repaint = [&] {
        bar.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
        ::GdiFlush();
    };
    return Compare(repaint, [&] { system.Repaint(); });
});

const Benchmark toolbarIdle("toolbar-idle", 12, [] {
    constexpr int kButtons = 30;
    // Ten bars of thirty buttons against one such bar: 300 buttons to update against 30.
    BarsFrame many(10, kButtons);
    BarsFrame one(1, kButtons);
    return Compare([&] { many.IdleUpdate(); }, [&] { one.IdleUpdate(); });
});
} // namespace
