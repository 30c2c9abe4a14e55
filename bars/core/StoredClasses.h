#pragma once

#include <OrvelUI/bars/core/GAXControlBarInfo.h>

inline CString ClassNameOf(const CObject& object)
{
    return CString(object.GetRuntimeClass()->m_lpszClassName);
}

/// A new object of a class that a layout names. Null unless that is a creatable kind of `Base`.
template <class Base>
Base* CreateStored(const CString& strClassName)
{
    const CRuntimeClass* pClass = FindRuntimeClassByName(strClassName);
    return pClass && pClass->IsDerivedFrom(RUNTIME_CLASS(Base)) ? static_cast<Base*>(pClass->CreateObject()) : nullptr;
}
