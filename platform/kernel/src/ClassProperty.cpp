#include <OrvelKernel/ClassProperty.h>

IClassProperty::~IClassProperty() = default;

IPropHandler::~IPropHandler() = default;

CString IPropHandler::GetFork() const
{
    return CString();
}

CString IPropHandler::GetOutputRuntimeClassName() const
{
    return GetRuntimeClassName();
}

bool IPropHandler::IsValidClassName(LPCWSTR pszClassName) const
{
    return GetRuntimeClassName() == pszClassName || GetOutputRuntimeClassName() == pszClassName;
}
