// Moving values between a form's members and its controls: unit edits with spins against plain edits of integers.

#include "Benchmark.h"

#include <OrvelFramework/DataExchange.h>
#include <OrvelUI/controls/units/GAXUnitExchange.h>
#include <OrvelUI/controls/units/GAXUnitSpin.h>

#include <array>

namespace
{
constexpr int kFields = 50;
constexpr UINT kFirstID = 100;
constexpr CSize kFieldSize(80, 20);
constexpr int kSpinWidth = 16;
/// Internal units to the millimetre.
constexpr int kMillimetre = 36000;

/// A form of fields, each an edit with an up-down control after it, which exchanges one integer member per field.
template <class Field>
class Form : public CWnd
{
public:
    explicit Form(HWND hHost)
    {
        Create(nullptr, L"", WS_VISIBLE, CRect(0, 0, 800, 600), CWnd::FromHandle(hHost), 1);
        for (int n = 0; n < kFields; ++n)
        {
            const int x = (n % 5) * 110;
            const int y = (n / 5) * 24;
            AddChild(WC_EDIT, WS_BORDER, CRect(CPoint(x, y), kFieldSize), kFirstID + 2 * n);
            if (bWithSpins)
                AddChild(UPDOWN_CLASS, 0, CRect(CPoint(x + kFieldSize.cx, y), CSize(kSpinWidth, 20)), 0xFFFF);
        }
        UpdateData(FALSE);
    }

    /// Saves what the fields show, then loads other values into them.
    void ExchangeBothWays()
    {
        UpdateData(TRUE);
        for (int& nMember : m_members)
            nMember += kMillimetre;
        UpdateData(FALSE);
    }

    static constexpr bool bWithSpins = std::is_same_v<Field, GAXUnitEditSpin>;

private:
    void AddChild(LPCWSTR pszClass, DWORD dwStyle, const CRect& rc, UINT nID)
    {
        ::CreateWindowEx(0, pszClass, L"", WS_CHILD | WS_VISIBLE | dwStyle, rc.left, rc.top, rc.Width(), rc.Height(),
                         m_hWnd, reinterpret_cast<HMENU>(static_cast<UINT_PTR>(nID)), nullptr, nullptr);
    }

    void DoDataExchange(CDataExchange* pDX) override
    {
        for (int n = 0; n < kFields; ++n)
        {
            const int nID = static_cast<int>(kFirstID) + 2 * n;
            if constexpr (bWithSpins)
                DDX_Unit_Control(pDX, nID, m_fields[n], KTUnit(0, KTUnit::Millimetres),
                                 KTUnit(1e6, KTUnit::Millimetres), m_members[n], KTUnit::Millimetres);
            else
                DDX_Text(pDX, nID, m_members[n]);
        }
    }

    std::array<Field, kFields> m_fields;
    std::array<int, kFields> m_members{};
};

const Benchmark unitExchange("unit-exchange", 2.5, [] {
    const HostWindow host;
    Form<GAXUnitEditSpin> units(host);
    Form<CEdit> plain(host);
    return Compare([&] { units.ExchangeBothWays(); }, [&] { plain.ExchangeBothWays(); });
});
} // namespace
