#include <OrvelFramework/WindowQueries.h>

std::vector<HWND> ChildrenOf(HWND hParent)
{
    std::vector<HWND> children;
    for (HWND hChild = ::GetWindow(hParent, GW_CHILD); hChild; hChild = ::GetWindow(hChild, GW_HWNDNEXT))
        children.push_back(hChild);
    return children;
}

CRect WindowRectIn(HWND hWnd, HWND hOther)
{
    RECT rc{};
    if (::GetWindowRect(hWnd, &rc))
        ::MapWindowPoints(nullptr, hOther, reinterpret_cast<LPPOINT>(&rc), 2);
    return rc;
}

bool HasWindowClass(HWND hWnd, LPCWSTR pszClass)
{
    constexpr int kLongestName = 256;
    wchar_t szClass[kLongestName + 1];
    return ::GetClassName(hWnd, szClass, std::size(szClass)) && _wcsicmp(szClass, pszClass) == 0;
}
