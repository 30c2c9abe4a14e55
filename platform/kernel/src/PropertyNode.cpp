#include <OrvelKernel/PropertyNode.h>

#include <algorithm>

namespace Kernel
{

CPropertyNode::CPropertyNode(LPCWSTR pszName) : m_strName(pszName) {}

CPropertyNode* CPropertyNode::CreateChild(LPCWSTR pszName)
{
    CPropertyNode& child = *m_children.emplace_back(std::make_unique<CPropertyNode>(pszName));
    child.m_pRoot = m_pRoot;
    return &child;
}

CPropertyNode* CPropertyNode::GetChild(LPCWSTR pszName) const
{
    const auto it = std::ranges::find_if(m_children, [&](const auto& pChild) { return pChild->m_strName == pszName; });
    return it == m_children.end() ? nullptr : it->get();
}

std::vector<IClassProperty*> CPropertyNode::GetChildren(LPCWSTR pszName) const
{
    std::vector<IClassProperty*> children;
    for (const auto& pChild : m_children)
    {
        if (pChild->m_strName == pszName)
            children.push_back(pChild.get());
    }
    return children;
}

std::vector<IClassProperty*> CPropertyNode::GetAllChildren() const
{
    std::vector<IClassProperty*> children;
    for (const auto& pChild : m_children)
        children.push_back(pChild.get());
    return children;
}

void CPropertyNode::SetProperty(LPCWSTR pszName, const CVariant& value)
{
    m_values.insert_or_assign(pszName, value);
}

bool CPropertyNode::GetProperty(LPCWSTR pszName, CVariant& value) const
{
    const auto it = m_values.find(std::wstring_view(pszName));
    if (it == m_values.end())
        return false;
    value = it->second;
    return true;
}

bool CPropertyNode::operator==(const CPropertyNode& other) const
{
    const auto Same = [](const auto& pOurs, const auto& pTheirs) { return *pOurs == *pTheirs; };
    return m_strName == other.m_strName && m_values == other.m_values &&
           std::ranges::equal(m_children, other.m_children, Same);
}

} // namespace Kernel
