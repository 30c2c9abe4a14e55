#pragma once

#include <OrvelFramework/Wnd.h>

namespace Showcase
{
/// The system's status bar, taking part in the frame's layout. Create it with the class STATUSCLASSNAME.
class StatusLine : public CWnd
{
private:
    LRESULT OnSizeParent(WPARAM, LPARAM lParam);

    DECLARE_MESSAGE_MAP()
};
} // namespace Showcase
