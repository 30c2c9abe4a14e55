#pragma once

#include <OrvelCommon/KTConfigurableCollection.h>
#include <OrvelFramework/TreeCtrl.h>
#include <OrvelUI/Export.h>

/// A tree of a collection set: categories with their nodes, and collections as leaves. A derived class answers the
/// root node; Populate fills the tree from it. Each item's data is its node, which the set owns.
///
/// With the root shown it is the single top item, which opens at once and cannot be collapsed; with it hidden, every
/// top-level category opens at once.
class ORVELUI_API GAXConfigurableCollectionSetTreeCtrl : public CTreeCtrl
{
    DECLARE_DYNAMIC(GAXConfigurableCollectionSetTreeCtrl)

public:
    using Node = KTConfigurableCollectionNode;

    GAXConfigurableCollectionSetTreeCtrl() = default;

    /// Takes effect at the next Populate.
    void SetShowRoot(bool bShow) { m_bShowRoot = bShow; }
    bool GetShowRoot() const { return m_bShowRoot; }

    /// The first leaf, depth first, of the last Populate; null before, and when there is none.
    HTREEITEM GetFirstCollectionItem() const { return m_hFirstCollection; }

    /// The node of the selected or given item, and its item. With no selection, or a null item, the root node and
    /// TVI_ROOT.
    const Node* GetNode(HTREEITEM* phItem) const;
    const Node* GetNode(HTREEITEM hItem, HTREEITEM* phItem) const;
    /// The nearest category at or above the selected or given item's node; past the top the root node and TVI_ROOT,
    /// whether or not the root is a category.
    const Node* GetCategoryNode(HTREEITEM* phItem) const;
    const Node* GetCategoryNode(HTREEITEM hItem, HTREEITEM* phItem) const;
    /// Empty for a null item or one without a node.
    boost::shared_ptr<KTConfigurableCollection> GetCollection(HTREEITEM hItem) const;

    /// Inserts the node last under the parent, and answers its item; null for a null node.
    virtual HTREEITEM InsertNode(const Node* pNode, HTREEITEM hParent);
    /// Empties the tree and fills it again from the root node.
    virtual void Populate();
    virtual const Node* GetRootNode() const = 0;

protected:
    BOOL OnItemExpanding(NMHDR* pHeader, LRESULT* pResult);
    BOOL OnItemExpanded(NMHDR* pHeader, LRESULT* pResult);

    DECLARE_MESSAGE_MAP()

private:
    void Fill(const Node* pNode, HTREEITEM hParent);
    const Node* NodeOf(HTREEITEM hItem) const;

    bool m_bShowRoot = false;
    HTREEITEM m_hFirstCollection = nullptr;
};
