#pragma once

#include <OrvelCommon/Base.h>

#include <boost/shared_ptr.hpp>

#include <memory>
#include <string>
#include <utility>
#include <vector>

/// A named set of settings that the user configures as one, such as a set of shortcuts or a workspace. Hosts derive
/// their own kinds.
class KTConfigurableCollection
{
public:
    explicit KTConfigurableCollection(std::wstring name) : m_name(std::move(name)) {}
    virtual ~KTConfigurableCollection() = default;

    const std::wstring& GetName() const { return m_name; }

private:
    std::wstring m_name;
};

/// A node of a collection set: the set's root, a category that holds further nodes, or a collection, a leaf that hands
/// out its collection. A node owns its children.
///
///     auto root = KTConfigurableCollectionNode::MakeRoot(L"Workspaces");
///     KTConfigurableCollectionNode& drawing = root->AddCategory(L"Drawing");
///     drawing.AddCollection(L"Inking", boost::make_shared<Workspace>(L"Inking"));
class KTConfigurableCollectionNode
{
public:
    using CollectionPtr = boost::shared_ptr<KTConfigurableCollection>;

    /// The root of a set, itself a category.
    static std::unique_ptr<KTConfigurableCollectionNode> MakeRoot(std::wstring name)
    {
        return std::unique_ptr<KTConfigurableCollectionNode>(
            new KTConfigurableCollectionNode(std::move(name), nullptr, true, {}));
    }

    KTConfigurableCollectionNode(const KTConfigurableCollectionNode&) = delete;
    KTConfigurableCollectionNode& operator=(const KTConfigurableCollectionNode&) = delete;

    KTConfigurableCollectionNode& AddCategory(std::wstring name) { return Add(std::move(name), true, {}); }
    KTConfigurableCollectionNode& AddCollection(std::wstring name, CollectionPtr pCollection)
    {
        return Add(std::move(name), false, std::move(pCollection));
    }

    const std::wstring& GetName() const { return m_name; }
    bool IsRoot() const { return m_pParent == nullptr; }
    bool IsCategory() const { return m_bCategory; }
    bool HasChildren() const { return !m_children.empty(); }
    const KTConfigurableCollectionNode* GetParent() const { return m_pParent; }

    size_t GetChildCount() const { return m_children.size(); }
    /// Null past the end.
    const KTConfigurableCollectionNode* GetChild(size_t nIndex) const
    {
        return nIndex < m_children.size() ? m_children[nIndex].get() : nullptr;
    }

    /// Empty for a category, and for a collection node made without one.
    CollectionPtr GetCollection() const { return m_pCollection; }

private:
    KTConfigurableCollectionNode(std::wstring name, const KTConfigurableCollectionNode* pParent, bool bCategory,
                                 CollectionPtr pCollection)
        : m_name(std::move(name)), m_pParent(pParent), m_bCategory(bCategory), m_pCollection(std::move(pCollection))
    {
    }

    KTConfigurableCollectionNode& Add(std::wstring name, bool bCategory, CollectionPtr pCollection)
    {
        m_children.emplace_back(
            new KTConfigurableCollectionNode(std::move(name), this, bCategory, std::move(pCollection)));
        return *m_children.back();
    }

    std::wstring m_name;
    const KTConfigurableCollectionNode* m_pParent;
    bool m_bCategory;
    CollectionPtr m_pCollection;
    std::vector<std::unique_ptr<KTConfigurableCollectionNode>> m_children;
};
