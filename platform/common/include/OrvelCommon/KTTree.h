#pragma once

/// The links that make an object a node of a tree: `class Node : public KTTree<Node>`. A node owns its children and
/// deletes them when it goes.
///
/// Each way of adding takes the new node from wherever it was, with its children. It does nothing when the new node is
/// null, is this node, or is a descendant or an ancestor of this node.
template <class Node>
class KTTree
{
public:
    KTTree() = default;
    /// A copy starts detached.
    KTTree(const KTTree&) {}
    virtual ~KTTree();

    /// Whether the other node is this one's parent or a further ancestor.
    virtual bool IsChildOf(const Node* pOther) const { return IsBelow(pOther); }
    /// Whether this node is the other's parent or a further ancestor.
    virtual bool IsParentOf(const Node* pOther) const { return pOther && LinksOf(pOther)->IsBelow(this); }

    /// Assigning leaves both nodes where they are.
    virtual KTTree& operator=(const KTTree&) { return *this; }

    /// Leaves the parent and the siblings, keeping the children. The caller then owns the node.
    virtual void Detach() { Unlink(); }

    /// As the last child.
    virtual void AddChild(Node* pNode);
    virtual void Add1stChild(Node* pNode);
    /// Left of the leftmost sibling.
    virtual void AddLsibling(Node* pNode);
    /// Right of the rightmost sibling.
    virtual void AddRsibling(Node* pNode);
    /// Immediately left of this node.
    virtual void InsertLsibling(Node* pNode);
    /// Immediately right of this node.
    virtual void InsertRsibling(Node* pNode);

    /// Forgets every link without telling the neighbours.
    void InitTree() { m_pParent = m_pFirstChild = m_pLastChild = m_pLeft = m_pRight = nullptr; }
    void DeleteChildren();
    int GetChildCount() const;

    Node* GetParent() { return NodeOf(m_pParent); }
    const Node* GetParent() const { return NodeOf(m_pParent); }
    /// The first child.
    Node* GetChild() { return NodeOf(m_pFirstChild); }
    const Node* GetChild() const { return NodeOf(m_pFirstChild); }
    Node* GetLeftSibling() { return NodeOf(m_pLeft); }
    const Node* GetLeftSibling() const { return NodeOf(m_pLeft); }
    Node* GetRightSibling() { return NodeOf(m_pRight); }
    const Node* GetRightSibling() const { return NodeOf(m_pRight); }

    // Each of these answers the node itself when there is nowhere to go.
    Node* Top() { return NodeOf(Follow(&KTTree::m_pParent)); }
    Node* GetTopLevelParent() { return Top(); }
    Node* Leftmost() { return NodeOf(First()); }
    Node* Rightmost() { return NodeOf(Last()); }

private:
    static Node* NodeOf(KTTree* pLinks) { return static_cast<Node*>(pLinks); }
    static const KTTree* LinksOf(const Node* pNode) { return pNode; }

    KTTree* Follow(KTTree* KTTree::*pLink);
    KTTree* First() { return m_pParent ? m_pParent->m_pFirstChild : Follow(&KTTree::m_pLeft); }
    KTTree* Last() { return m_pParent ? m_pParent->m_pLastChild : Follow(&KTTree::m_pRight); }
    bool IsBelow(const KTTree* pAncestor) const;

    /// Detaches a node that may be added to this one; false when it may not.
    bool Take(KTTree* pNode);
    static void Link(KTTree* pNode, KTTree* pParent, KTTree* pLeft, KTTree* pRight);
    void Unlink();

    // The links name the base and not Node, since they are still followed once the Node part has been destroyed.
    KTTree* m_pParent = nullptr;
    KTTree* m_pFirstChild = nullptr;
    KTTree* m_pLastChild = nullptr;
    KTTree* m_pLeft = nullptr;
    KTTree* m_pRight = nullptr;
};

template <class Node>
KTTree<Node>::~KTTree()
{
    Unlink();
    DeleteChildren();
}

template <class Node>
void KTTree<Node>::AddChild(Node* pNode)
{
    if (Take(pNode))
        Link(pNode, this, m_pLastChild, nullptr);
}

template <class Node>
void KTTree<Node>::Add1stChild(Node* pNode)
{
    if (Take(pNode))
        Link(pNode, this, nullptr, m_pFirstChild);
}

template <class Node>
void KTTree<Node>::AddLsibling(Node* pNode)
{
    if (Take(pNode))
        Link(pNode, m_pParent, nullptr, First());
}

template <class Node>
void KTTree<Node>::AddRsibling(Node* pNode)
{
    if (Take(pNode))
        Link(pNode, m_pParent, Last(), nullptr);
}

template <class Node>
void KTTree<Node>::InsertLsibling(Node* pNode)
{
    if (Take(pNode))
        Link(pNode, m_pParent, m_pLeft, this);
}

template <class Node>
void KTTree<Node>::InsertRsibling(Node* pNode)
{
    if (Take(pNode))
        Link(pNode, m_pParent, this, m_pRight);
}

template <class Node>
void KTTree<Node>::DeleteChildren()
{
    // Each child unlinks itself as it goes.
    while (m_pFirstChild)
        delete m_pFirstChild;
}

template <class Node>
int KTTree<Node>::GetChildCount() const
{
    int nCount = 0;
    for (const KTTree* pChild = m_pFirstChild; pChild; pChild = pChild->m_pRight)
        ++nCount;
    return nCount;
}

template <class Node>
KTTree<Node>* KTTree<Node>::Follow(KTTree* KTTree::*pLink)
{
    KTTree* pEnd = this;
    while (pEnd->*pLink)
        pEnd = pEnd->*pLink;
    return pEnd;
}

template <class Node>
bool KTTree<Node>::IsBelow(const KTTree* pAncestor) const
{
    for (const KTTree* pAbove = m_pParent; pAbove; pAbove = pAbove->m_pParent)
    {
        if (pAbove == pAncestor)
            return true;
    }
    return false;
}

template <class Node>
bool KTTree<Node>::Take(KTTree* pNode)
{
    if (!pNode || pNode == this || pNode->IsBelow(this) || IsBelow(pNode))
        return false;
    pNode->Detach();
    return true;
}

template <class Node>
void KTTree<Node>::Link(KTTree* pNode, KTTree* pParent, KTTree* pLeft, KTTree* pRight)
{
    pNode->m_pParent = pParent;
    pNode->m_pLeft = pLeft;
    pNode->m_pRight = pRight;

    if (pLeft)
        pLeft->m_pRight = pNode;
    else if (pParent)
        pParent->m_pFirstChild = pNode;

    if (pRight)
        pRight->m_pLeft = pNode;
    else if (pParent)
        pParent->m_pLastChild = pNode;
}

template <class Node>
void KTTree<Node>::Unlink()
{
    if (m_pLeft)
        m_pLeft->m_pRight = m_pRight;
    else if (m_pParent)
        m_pParent->m_pFirstChild = m_pRight;

    if (m_pRight)
        m_pRight->m_pLeft = m_pLeft;
    else if (m_pParent)
        m_pParent->m_pLastChild = m_pLeft;

    m_pParent = m_pLeft = m_pRight = nullptr;
}
