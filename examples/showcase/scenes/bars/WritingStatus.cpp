/*
 * Fills the desk's status bar, counts words and runs the timed check. Open must come first, since
 * it creates the panes that the other methods look up by command ID. StartCheck sets the two
 * counters and a timer; each tick of OnTimer advances one counter towards the other, and the last
 * one removes the timer and the progress control. IsChecking compares the same counters, so they
 * alone say whether a check is running.
 */
#include <scenes/bars/BarsIds.h>
#include <scenes/bars/WritingStatus.h>

#include <app/Scene.h>

#include <OrvelFramework/FrameWnd.h>

namespace Showcase
{
namespace
{
// The first pane, with the ID 0, is the one for prompts. The other two are found by their command
// IDs.
constexpr UINT kIndicators[] = {0, ID_BARS_WORDS, ID_BARS_CHECK};
constexpr UINT_PTR kCheckTimer = 1;
constexpr UINT kCheckInterval = 100;
// With a tick every 100 milliseconds, a text of 50 words takes about five seconds.
constexpr int kWordsPerTick = 1;
/// The check's image is drawn at 16 and at 24 pixels; the larger is taken where it is no larger than 16 pixels are at
/// 96 DPI.
constexpr int kImage = 16;
constexpr int kLargeImage = 24;

// Counts the places where a word begins, so runs of spaces and line breaks add nothing. An
// apostrophe belongs to its word but a hyphen does not: "don't" is one word, "low-water" two.
int CountWords(const CString& text)
{
    int nWords = 0;
    bool bInWord = false;
    for (const wchar_t ch : text)
    {
        const bool bLetter = ::IsCharAlphaNumericW(ch) || ch == L'\'';
        nWords += bLetter && !bInWord;
        bInWord = bLetter;
    }
    return nWords;
}
} // namespace

BEGIN_MESSAGE_MAP(WritingStatus, GAXCustomStatusBar)
    ON_WM_TIMER()
END_MESSAGE_MAP()

bool WritingStatus::Open(CFrameWnd& frame)
{
    if (!Create(&frame) || !SetIndicators(kIndicators, static_cast<int>(std::size(kIndicators))))
        return false;

    // A click counts the words again.
    tagPaneInfoEx words{.nIndex = CommandToIndex(ID_BARS_WORDS),
                        .nMask = kMaskFormatted | kMaskClickable | kMaskWidth | kMaskAlignment};
    // Measured with five digits, so that the pane keeps its width while the count grows.
    words.cxWidth = GetPaneTextExtent(words.nIndex, L"Words: 00000").cx;
    words.nTextAlign = TA_CENTER;
    SetPaneInfoEx(&words, FALSE);
    CSize button(Scaled(24), Scaled(22));
    // At 144 DPI 16 pixels scale to 24, so the large image is used from there on.
    const bool bLarge = Scaled(kImage) >= kLargeImage;
    CSize image = bLarge ? CSize(kLargeImage, kLargeImage) : CSize(kImage, kImage);
    if (!AddButton(ID_BARS_CHECK, bLarge ? IDB_BARS_CHECK_24 : IDB_BARS_CHECK, AfxGetResourceHandle(), false, &button,
                   &image))
        return false;
    // The bar grows to the button.
    int nHorizontal = 0, nVertical = 0, nBetween = 0;
    GetControlBorders(nHorizontal, nVertical, nBetween);
    // The minimum height is that of the button plus the border above and below it.
    SendMessage(SB_SETMINHEIGHT, static_cast<WPARAM>(button.cy + 2 * nVertical));
    return true;
}

void WritingStatus::ShowWords(const CString& manuscript)
{
    SetPaneText(CommandToIndex(ID_BARS_WORDS), CString::Formatted(L"Words:: |%d|", CountWords(manuscript)));
}

void WritingStatus::StartCheck(const CString& manuscript)
{
    // For an empty manuscript both counters are 0. IsChecking is then false at once, and the first
    // tick ends the check.
    m_nWords = CountWords(manuscript);
    m_nChecked = 0;
    InitializeProgressControl(L"Checking the spelling", 0, m_nWords, 0, 0, WS_VISIBLE, ::GetSysColor(COLOR_BTNTEXT),
                              RGB(120, 170, 230), RGB(40, 90, 170), false);
    SetTimer(kCheckTimer, kCheckInterval, nullptr);
}

void WritingStatus::OnTimer(UINT_PTR nIDEvent)
{
    // Timers with other IDs belong to the base class.
    if (nIDEvent != kCheckTimer)
        return GAXCustomStatusBar::OnTimer(nIDEvent);

    // The limit keeps the progress within its range even if more words are taken per tick.
    m_nChecked = std::min(m_nChecked + kWordsPerTick, m_nWords);
    SetProgress(m_nChecked);
    if (IsChecking())
        return;
    KillTimer(kCheckTimer);
    UninitializeProgressControl();
}
} // namespace Showcase
