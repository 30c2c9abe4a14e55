#pragma once

#include <OrvelFramework/Object.h>

/// A new object of a class that a host has named, or null if that class is not a creatable one of the right kind.
template <class Kind>
Kind* CreateAs(const CRuntimeClass* pClass)
{
    return pClass && pClass->IsDerivedFrom(RUNTIME_CLASS(Kind)) ? static_cast<Kind*>(pClass->CreateObject()) : nullptr;
}
