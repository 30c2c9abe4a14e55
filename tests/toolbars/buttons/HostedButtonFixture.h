#pragma once

#include "../core/ToolBarFixture.h"

#include <OrvelUI/toolbars/buttons/GAXToolBarButtonWnd.h>

#include <vector>

/// Toolbars made from a map of window-hosting kinds, and what those windows told the frame.
class HostedButtonTest : public ToolBarTest
{
protected:
    explicit HostedButtonTest(const GAXBtnMapEntry* pMap) { manager.Create(pFrame, pMap, FALSE, FALSE); }

    template <class Kind>
    Kind& Button(GAXToolBar& bar, UINT nID)
    {
        auto* pKind = dynamic_cast<Kind*>(bar.GetButton(nID));
        EXPECT_NE(pKind, nullptr);
        return *pKind;
    }

    /// The window-hosting notification codes that the button with the identifier sent, in order.
    std::vector<UINT> CodesFor(UINT nID) const
    {
        std::vector<UINT> codes;
        for (const NMHDR& note : pFrame->notices)
            if (note.idFrom == nID && note.code >= NM_TBWND_BUTTONCLICK && note.code <= NM_TBWND_UNITCOMBOSELCHANGE)
                codes.push_back(note.code);
        return codes;
    }
};
