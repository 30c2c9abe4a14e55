#include <OrvelUI/lists/trees/GAXConfigurableCollectionSetTreeCtrl.h>

IMPLEMENT_DYNAMIC(GAXConfigurableCollectionSetTreeCtrl, CTreeCtrl)

BEGIN_MESSAGE_MAP(GAXConfigurableCollectionSetTreeCtrl, CTreeCtrl)
    ON_NOTIFY_REFLECT_EX(TVN_ITEMEXPANDINGW, &GAXConfigurableCollectionSetTreeCtrl::OnItemExpanding)
    ON_NOTIFY_REFLECT_EX(TVN_ITEMEXPANDEDW, &GAXConfigurableCollectionSetTreeCtrl::OnItemExpanded)
END_MESSAGE_MAP()

HTREEITEM GAXConfigurableCollectionSetTreeCtrl::InsertNode(const Node* pNode, HTREEITEM hParent)
{
    if (!pNode)
        return nullptr;
    return InsertItem(TVIF_TEXT | TVIF_PARAM, pNode->GetName().c_str(), 0, 0, 0, 0, reinterpret_cast<LPARAM>(pNode),
                      hParent, TVI_LAST);
}

void GAXConfigurableCollectionSetTreeCtrl::Populate()
{
    m_hFirstCollection = nullptr;
    DeleteItem(TVI_ROOT);
    if (const Node* pRoot = GetRootNode())
        Fill(pRoot, TVI_ROOT);
}

void GAXConfigurableCollectionSetTreeCtrl::Fill(const Node* pNode, HTREEITEM hParent)
{
    const bool bRoot = pNode->IsRoot();
    if (bRoot && m_bShowRoot)
        hParent = InsertNode(pNode, hParent);
    if (!hParent)
        return;
    for (size_t i = 0; i < pNode->GetChildCount(); ++i)
    {
        const Node* pChild = pNode->GetChild(i);
        const HTREEITEM hChild = InsertNode(pChild, hParent);
        if (!hChild)
            continue;
        if (pChild->HasChildren())
        {
            Fill(pChild, hChild);
            if (bRoot && !m_bShowRoot)
                Expand(hChild, TVE_EXPAND);
        }
        else if (!pChild->IsCategory() && !m_hFirstCollection)
        {
            // An empty category is no collection.
            m_hFirstCollection = hChild;
        }
    }
    if (bRoot && m_bShowRoot)
        Expand(hParent, TVE_EXPAND);
}

const GAXConfigurableCollectionSetTreeCtrl::Node* GAXConfigurableCollectionSetTreeCtrl::NodeOf(HTREEITEM hItem) const
{
    return reinterpret_cast<const Node*>(GetItemData(hItem));
}

const GAXConfigurableCollectionSetTreeCtrl::Node* GAXConfigurableCollectionSetTreeCtrl::GetNode(HTREEITEM* phItem) const
{
    return GetNode(GetSelectedItem(), phItem);
}

const GAXConfigurableCollectionSetTreeCtrl::Node* GAXConfigurableCollectionSetTreeCtrl::GetNode(HTREEITEM hItem,
                                                                                                HTREEITEM* phItem) const
{
    const Node* pNode = hItem ? NodeOf(hItem) : nullptr;
    if (!pNode)
    {
        hItem = TVI_ROOT;
        pNode = GetRootNode();
    }
    if (phItem)
        *phItem = hItem;
    return pNode;
}

const GAXConfigurableCollectionSetTreeCtrl::Node* GAXConfigurableCollectionSetTreeCtrl::GetCategoryNode(
    HTREEITEM* phItem) const
{
    return GetCategoryNode(GetSelectedItem(), phItem);
}

const GAXConfigurableCollectionSetTreeCtrl::Node* GAXConfigurableCollectionSetTreeCtrl::GetCategoryNode(
    HTREEITEM hItem, HTREEITEM* phItem) const
{
    for (; hItem; hItem = GetParentItem(hItem))
    {
        const Node* pNode = NodeOf(hItem);
        if (pNode && pNode->IsCategory())
        {
            if (phItem)
                *phItem = hItem;
            return pNode;
        }
    }
    if (phItem)
        *phItem = TVI_ROOT;
    return GetRootNode();
}

boost::shared_ptr<KTConfigurableCollection> GAXConfigurableCollectionSetTreeCtrl::GetCollection(HTREEITEM hItem) const
{
    const Node* pNode = hItem ? NodeOf(hItem) : nullptr;
    return pNode ? pNode->GetCollection() : boost::shared_ptr<KTConfigurableCollection>();
}

BOOL GAXConfigurableCollectionSetTreeCtrl::OnItemExpanding(NMHDR* pHeader, LRESULT* pResult)
{
    if (!m_bShowRoot)
        return FALSE;
    const auto* pView = reinterpret_cast<const NMTREEVIEWW*>(pHeader);
    const UINT nAction = pView->action & (TVE_COLLAPSE | TVE_EXPAND | TVE_TOGGLE);
    const bool bClosing = nAction == TVE_COLLAPSE || nAction == TVE_TOGGLE;
    if (bClosing && !GetParentItem(pView->itemNew.hItem))
    {
        *pResult = TRUE;
        return TRUE;
    }
    return FALSE;
}

BOOL GAXConfigurableCollectionSetTreeCtrl::OnItemExpanded(NMHDR* pHeader, LRESULT*)
{
    // Some common controls collapse the item although the expanding notification refused it.
    const auto* pView = reinterpret_cast<const NMTREEVIEWW*>(pHeader);
    const HTREEITEM hItem = pView->itemNew.hItem;
    if (m_bShowRoot && hItem && !GetParentItem(hItem) && !(GetItemState(hItem, TVIS_EXPANDED) & TVIS_EXPANDED))
        Expand(hItem, TVE_EXPAND);
    return FALSE;
}
