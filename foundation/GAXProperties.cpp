#include <OrvelUI/foundation/GAXProperties.h>

namespace
{
constexpr LPCWSTR kStatus = L"Status";
constexpr LPCWSTR kTopLeft = L"TopLeft";

template <class Value>
bool Read(const IClassProperty* pBag, LPCWSTR pszName, Value& value)
{
    CVariant stored;
    if (!pBag->GetProperty(pszName, stored))
        return false;
    value = stored.operator Value();
    return true;
}
} // namespace

void GAXSetPropertyInt(IClassProperty* pBag, LPCWSTR pszName, const int& nValue, const int& nDefault)
{
    if (pBag->WritesAllValues() || nValue != nDefault)
        pBag->SetProperty(pszName, nValue);
}

void GAXSetPropertyByte(IClassProperty* pBag, LPCWSTR pszName, const BYTE& nValue, const BYTE& nDefault)
{
    GAXSetPropertyInt(pBag, pszName, nValue, nDefault);
}

void GAXSetPropertyStatus(IClassProperty* pBag, const BYTE& nValue, const UINT& nDefault)
{
    if (pBag->WritesAllValues() || nValue != nDefault)
        pBag->SetProperty(kStatus, nValue);
}

void GAXSetPropertyTopLeft(IClassProperty* pBag, const POINT& pt)
{
    pBag->SetProperty(kTopLeft, pt);
}

void GAXSetPropertySize(IClassProperty* pBag, LPCWSTR pszName, const SIZE& size)
{
    pBag->SetProperty(pszName, size);
}

bool GAXGetPropertyInt(const IClassProperty* pBag, LPCWSTR pszName, int& nValue)
{
    return Read(pBag, pszName, nValue);
}

bool GAXGetPropertyBool(const IClassProperty* pBag, LPCWSTR pszName, bool& bValue)
{
    return Read(pBag, pszName, bValue);
}

bool GAXGetPropertyStatus(const IClassProperty* pBag, BYTE& nValue)
{
    return Read(pBag, kStatus, nValue);
}

bool GAXGetPropertySize(const IClassProperty* pBag, LPCWSTR pszName, CSize& size)
{
    return Read(pBag, pszName, size);
}

bool GAXGetPropertyTopLeft(const IClassProperty* pBag, CPoint& pt)
{
    return Read(pBag, kTopLeft, pt);
}
