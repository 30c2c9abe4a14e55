#pragma once

#include <OrvelKernel/ClassProperty.h>

#include <map>
#include <memory>
#include <string>

namespace Kernel
{

/// A property tree in memory. The two policies belong to the whole tree, and both are off at first.
class ORVELKERNEL_API CPropertyNode final : public IClassProperty
{
public:
    using Values = std::map<std::wstring, CVariant, std::less<>>;
    using Nodes = std::vector<std::unique_ptr<CPropertyNode>>;

    /// Makes the root of a new tree.
    explicit CPropertyNode(LPCWSTR pszName = L"");
    CPropertyNode(const CPropertyNode&) = delete;
    CPropertyNode& operator=(const CPropertyNode&) = delete;

    CString GetName() const override { return m_strName; }
    CPropertyNode* CreateChild(LPCWSTR pszName) override;
    CPropertyNode* GetChild(LPCWSTR pszName) const override;
    std::vector<IClassProperty*> GetChildren(LPCWSTR pszName) const override;
    std::vector<IClassProperty*> GetAllChildren() const override;
    void SetProperty(LPCWSTR pszName, const CVariant& value) override;
    bool GetProperty(LPCWSTR pszName, CVariant& value) const override;
    bool WritesAllValues() const override { return m_pRoot->m_bWritesAllValues; }
    bool ResetsMissingValues() const override { return m_pRoot->m_bResetsMissingValues; }

    void SetWritesAllValues(bool bAll) { m_pRoot->m_bWritesAllValues = bAll; }
    void SetResetsMissingValues(bool bReset) { m_pRoot->m_bResetsMissingValues = bReset; }

    void RemoveProperty(LPCWSTR pszName) { m_values.erase(pszName); }

    /// What the node holds, for those who store or show it.
    const Values& GetValues() const { return m_values; }
    const Nodes& GetNodes() const { return m_children; }

    /// Equal in name, values and children, all the way down.
    bool operator==(const CPropertyNode& other) const;

private:
    CString m_strName;
    Values m_values;
    Nodes m_children;
    CPropertyNode* m_pRoot = this;
    bool m_bWritesAllValues = false;
    bool m_bResetsMissingValues = false;
};

} // namespace Kernel
