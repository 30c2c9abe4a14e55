/*
 * Checks the links of an intrusive tree by writing it out as text after nodes are moved, copied or
 * deleted. Shape walks the forward links and verifies the backward ones along the way, so a wrong
 * link fails even if the text is right. Each move starts from a fresh Family, since the calls
 * change the tree in place.
 */
#include <OrvelCommon/KTTree.h>
#include <support/Support.h>

namespace
{

struct Node : KTTree<Node>
{
    explicit Node(char chName) : ch(chName) {}
    // A derived destructor's body runs before the base's destructor, so a node is noted before the
    // children that go with it.
    ~Node() override { s_deleted += ch; }

    char ch;
    static inline std::string s_deleted;
};

/// The tree as "r(ab(c))", with every backward link checked on the way.
std::string Shape(Node& node)
{
    std::string children;
    Node* pPrevious = nullptr;
    // The exchange steps to the next sibling and hands back the child just visited, so after the
    // loop pPrevious is the last child, or null if there was none.
    for (Node* pChild = node.GetChild(); pChild; pPrevious = std::exchange(pChild, pChild->GetRightSibling()))
    {
        EXPECT_EQ(pChild->GetParent(), &node);
        EXPECT_EQ(pChild->GetLeftSibling(), pPrevious);
        children += Shape(*pChild);
    }
    if (!pPrevious)
        return {node.ch};
    EXPECT_EQ(node.GetChild()->Rightmost(), pPrevious);
    return node.ch + ("(" + children + ")");
}

/// r(a(x)bc)
struct Family
{
    Family()
    {
        // The x must come last, because it is added to a, which has to be in the map by then.
        for (const char ch : {'a', 'b', 'c', 'x'})
            (ch == 'x' ? *nodes['a'] : root).AddChild(nodes[ch] = new Node(ch));
    }

    Node root{'r'};
    std::map<char, Node*> nodes{{'r', &root}};
};

TEST(Tree, MovesANodeWithItsChildrenOrRefuses)
{
    // An Add call goes to the end of the row and an Insert call goes next to the node. Adding c to
    // the left at b gives c, a, b, whereas a direct neighbour would give a, c, b. Refused moves
    // leave the shape as it was.
    const struct
    {
        char chAt;
        void (KTTree<Node>::*pfnAdd)(Node*);
        char chMoved;
        const char* pszShape;
    } cases[] = {
        {'b', &Node::AddChild, 'a', "r(b(a(x))c)"},
        {'a', &Node::AddChild, 'c', "r(a(xc)b)"},
        {'a', &Node::Add1stChild, 'b', "r(a(bx)c)"},
        {'b', &Node::AddLsibling, 'c', "r(ca(x)b)"},
        {'b', &Node::AddLsibling, 'a', "r(a(x)bc)"},
        {'b', &Node::AddRsibling, 'x', "r(abcx)"},
        {'a', &Node::InsertLsibling, 'c', "r(ca(x)b)"},
        {'c', &Node::InsertLsibling, 'b', "r(a(x)bc)"},
        {'c', &Node::InsertRsibling, 'a', "r(bca(x))"},
        // Itself, a descendant, an ancestor, and nothing.
        {'b', &Node::AddChild, 'b', "r(a(x)bc)"},
        {'r', &Node::AddChild, 'x', "r(a(x)bc)"},
        {'x', &Node::AddChild, 'r', "r(a(x)bc)"},
        {'x', &Node::InsertRsibling, 'a', "r(a(x)bc)"},
        {'r', &Node::AddChild, '?', "r(a(x)bc)"},
    };
    for (const auto& [chAt, pfnAdd, chMoved, pszShape] : cases)
    {
        // Looking up '?' creates a null entry in the map, which is how the last case passes a null
        // pointer.
        Family family;
        (family.nodes[chAt]->*pfnAdd)(family.nodes[chMoved]);
        EXPECT_EQ(Shape(family.root), pszShape) << chMoved << " at " << chAt;
    }
}

TEST(Tree, DeletingANodeTakesItsChildrenAndClosesTheGap)
{
    Family family;
    EXPECT_EQ(family.nodes['x']->Top(), &family.root);
    EXPECT_TRUE(family.root.IsParentOf(family.nodes['x']));
    EXPECT_FALSE(family.nodes['x']->IsChildOf(family.nodes['b']));

    // A copy takes the letter but none of the links, so it is its own top and has no children.
    Node copy = *family.nodes['a'];
    EXPECT_EQ(Shape(*copy.Top()), "a");

    // The record is static and also collects nodes deleted by earlier tests.
    Node::s_deleted.clear();
    delete family.nodes['a'];
    EXPECT_EQ(Node::s_deleted, "ax");
    EXPECT_EQ(Shape(family.root), "r(bc)");
    EXPECT_EQ(family.root.GetChildCount(), 2);
}

} // namespace
