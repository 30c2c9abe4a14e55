#pragma once

#include <OrvelUI/bars/status/GAXCustomStatusBar.h>

namespace Showcase
{
/// The desk's status bar: prompts, the count of words, and a button that checks the spelling as a long job, whose
/// progress borrows the prompt pane.
class WritingStatus : public GAXCustomStatusBar
{
public:
    bool Open(CFrameWnd& frame);

    /// Counts the words of the manuscript again.
    void ShowWords(const CString& manuscript);

    /// Walks through the manuscript's words, a few at each tick.
    void StartCheck(const CString& manuscript);
    bool IsChecking() const { return m_nChecked < m_nWords; }

private:
    void OnTimer(UINT_PTR nIDEvent);

    int m_nWords = 0;
    int m_nChecked = 0;

    DECLARE_MESSAGE_MAP()
};
} // namespace Showcase
