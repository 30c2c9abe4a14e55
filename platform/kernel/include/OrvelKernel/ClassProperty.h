#pragma once

#include <OrvelFramework/String.h>
#include <OrvelKernel/Variant.h>

#include <vector>

/// A node of a property tree, in which layouts are stored. It has a name, named values and child nodes; a value and a
/// child may share a name, and names are compared exactly. A node owns its children. A host implements this over its
/// own storage, or uses Kernel::CPropertyNode.
class ORVELKERNEL_API IClassProperty
{
public:
    /// The name of the children that stand for the items of a list.
    static constexpr LPCWSTR ITEM_TAG = L"item";

    virtual ~IClassProperty();

    virtual CString GetName() const = 0;

    /// Appends a new child, even if there is one of that name.
    virtual IClassProperty* CreateChild(LPCWSTR pszName) = 0;
    /// The first child of that name, or null.
    virtual IClassProperty* GetChild(LPCWSTR pszName) const = 0;
    virtual std::vector<IClassProperty*> GetChildren(LPCWSTR pszName) const = 0;
    virtual std::vector<IClassProperty*> GetAllChildren() const = 0;

    virtual void SetProperty(LPCWSTR pszName, const CVariant& value) = 0;
    /// False, with `value` untouched, when the node has no such value.
    virtual bool GetProperty(LPCWSTR pszName, CVariant& value) const = 0;

    /// Whether writers are to store even those values that equal their defaults.
    virtual bool WritesAllValues() const = 0;
    /// Whether readers are to take the default for a value that is absent, instead of keeping what they have.
    virtual bool ResetsMissingValues() const = 0;
};

/// An object that can store itself in a property tree.
class ORVELKERNEL_API IPropHandler
{
public:
    virtual ~IPropHandler();

    /// Writes the object into its node.
    virtual bool GetProperties(IClassProperty* pNode) const = 0;
    /// Reads the object from its node.
    virtual bool SetProperties(IClassProperty* pNode) = 0;

    /// The fork of a property session that the object belongs in; by default the main one, which has no name.
    virtual CString GetFork() const;

    virtual CString GetRuntimeClassName() const = 0;
    /// The class name that the object is stored under; by default its own. Empty means that it is not stored.
    virtual CString GetOutputRuntimeClassName() const;
    /// Whether the object can read what was stored under a class name; by default its own and its output name.
    virtual bool IsValidClassName(LPCWSTR pszClassName) const;
};
