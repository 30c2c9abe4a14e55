#pragma once

#include <OrvelUI/Export.h>
#include <OrvelUI/bars/core/GAXControlBarInfo.h>

#include <vector>

/// What a stored layout keeps of a toolbar: the bar's record, and the commands of its buttons in order (0 for a
/// separator) when the toolbar saves them.
class ORVELUI_API GAXToolBarInfo : public GAXControlBarInfo
{
    DECLARE_SERIAL(GAXToolBarInfo)

public:
    /// The most buttons that a stored record may list; a larger count loads none.
    static constexpr int kMostButtons = 65535;

    GAXToolBarInfo() = default;

    BOOL SaveState(LPCWSTR lpszProfileName, int nIndex) override;
    BOOL LoadState(LPCWSTR lpszProfileName, int nIndex, CDockState* pDockState) override;

    std::vector<UINT> m_buttonIDs;
    int m_bSaveButtons = 1;
};
