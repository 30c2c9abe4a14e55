// The stored form of a layout. Keys marked * are left out when they have their default.
//
//     Version
//     field               one for each edge field, matched by position
//         edge* size locked* savedheight* stdheight*
//         paddock         vertical*, and its children in order, each with size and lock*:
//             paddock
//             shed        expand* autoclose*; an accordion is named AccordionShed and has Orientation* too
//                 pane    id, and either ghost, or front* visible* Min Best Dream ACO
//     floating
//         field           pos, the frame's rectangle on the screen; then as above

#include "DockWindows.h"

#include <OrvelUI/dock/DockAccordionShed.h>
#include <OrvelUI/dock/DockFarm.h>
#include <OrvelUI/dock/DockField.h>
#include <OrvelUI/dock/DockFrame.h>
#include <OrvelUI/dock/DockPaddock.h>
#include <OrvelUI/dock/DockPane.h>
#include <OrvelUI/dock/DockShed.h>
#include <OrvelUI/foundation/GAXProperties.h>

namespace GAX::Dock
{
namespace
{

constexpr int kLayoutVersion = 1;

/// Stored lengths are cut to this, which is beyond any screen and can be added up without overflow.
constexpr int kLongest = 1 << 20;

constexpr LPCWSTR kFieldTag = L"field";
constexpr LPCWSTR kFloatingTag = L"floating";
constexpr LPCWSTR kPaddockTag = L"paddock";
constexpr LPCWSTR kShedTag = L"shed";
constexpr LPCWSTR kAccordionTag = L"AccordionShed";
constexpr LPCWSTR kPaneTag = L"pane";

void WriteFlag(IClassProperty& node, LPCWSTR pszKey, bool bValue)
{
    GAXSetPropertyByte(&node, pszKey, bValue, false);
}

/// For a key that is absent, the tree decides between the default and the value that the variable has.
template <class Value>
void Read(const IClassProperty& node, LPCWSTR pszKey, Value& value, const Value& defaultValue = {})
{
    if (CVariant stored; node.GetProperty(pszKey, stored))
        value = static_cast<Value>(stored);
    else if (node.ResetsMissingValues())
        value = defaultValue;
}

template <class Value>
Value ValueOf(const IClassProperty& node, LPCWSTR pszKey)
{
    Value value{};
    Read(node, pszKey, value);
    return value;
}

int Bounded(int nLength)
{
    return std::clamp(nLength, -kLongest, kLongest);
}

void ReadLength(const IClassProperty& node, LPCWSTR pszKey, int& nLength, int nDefault)
{
    Read(node, pszKey, nLength, nDefault);
    nLength = Bounded(nLength);
}

void ReadSize(const IClassProperty& node, LPCWSTR pszKey, CSize& size)
{
    Read(node, pszKey, size);
    size.SetSize(Bounded(size.cx), Bounded(size.cy));
}

/// Null for a class that is not stored.
LPCWSTR TagOf(const Area& area)
{
    if (dynamic_cast<const AccordionShed*>(&area))
        return kAccordionTag;
    if (dynamic_cast<const Shed*>(&area))
        return kShedTag;
    return dynamic_cast<const Paddock*>(&area) ? kPaddockTag : nullptr;
}

Area* CreateArea(Farm& farm, const CString& strTag)
{
    if (strTag == kPaddockTag)
        return farm.FactoryCreatePaddock();
    if (strTag == kShedTag)
        return farm.FactoryCreateShed();
    return strTag == kAccordionTag ? farm.FactoryCreateAccordionShed() : nullptr;
}

} // namespace

// ---- Farm

bool Farm::GetProperties(IClassProperty* pNode) const
{
    pNode->SetProperty(L"Version", kLayoutVersion);
    for (const auto& pField : m_fixedFields)
        pField->GetProperties(pNode->CreateChild(kFieldTag));

    IClassProperty* pFloating = pNode->CreateChild(kFloatingTag);
    for (const Field* pField : m_otherFields)
    {
        IClassProperty* pEntry = pFloating->CreateChild(kFieldTag);
        const CWnd* pFrame = pField->GetParent();
        pEntry->SetProperty(L"pos", pFrame ? pFrame->GetWindowRect() : CRect());
        pField->GetProperties(pEntry);
    }
    return true;
}

bool Farm::SetProperties(IClassProperty* pNode)
{
    int nVersion = kLayoutVersion;
    Read(*pNode, L"Version", nVersion);
    if (nVersion != kLayoutVersion)
        return false;

    // An open flyout would later hand its content to a field that has been given other content.
    HideFlyout();
    const bool bLoaded = ReadFixedFields(*pNode) && ReadFloatingFields(*pNode);

    DockCollectAll all;
    Traverse(all);
    for (Pane* pPane : all.m_panes)
        pPane->SettleInShed();
    if (bLoaded)
        Validate();
    return bLoaded;
}

bool Farm::ReadFixedFields(const IClassProperty& node)
{
    std::vector<IClassProperty*> entries = node.GetChildren(kFieldTag);
    entries.resize(std::min(entries.size(), m_fixedFields.size()));

    // All the old sheds go first. A ghost is refused while its pane is docked elsewhere, even in a field still to come.
    for (size_t i = 0; i < entries.size() && entries[i] && entries[i]->GetChild(kPaddockTag); ++i)
        m_fixedFields[i]->GetRootPaddock()->DeleteChildren();

    for (size_t i = 0; i < entries.size(); ++i)
        if (!entries[i] || !m_fixedFields[i]->SetProperties(entries[i]))
            return false;
    return true;
}

bool Farm::ReadFloatingFields(const IClassProperty& node)
{
    const IClassProperty* pFloating = node.GetChild(kFloatingTag);
    if (!pFloating)
        return true;

    CRect rect;
    for (IClassProperty* pEntry : pFloating->GetChildren(kFieldTag))
    {
        if (!pEntry)
            continue;
        Read(*pEntry, L"pos", rect);
        rect.SetRect(Bounded(rect.left), Bounded(rect.top), Bounded(rect.right), Bounded(rect.bottom));

        // A frame deletes itself when it cannot be created.
        Frame* pFrame = FactoryCreateFrame();
        if (!pFrame || !pFrame->Create(rect))
            return false;
        pFrame->EnsureOnScreen();
        pFrame->GetField()->SetProperties(pEntry);
    }
    return true;
}

// ---- Field

bool Field::GetProperties(IClassProperty* pNode) const
{
    GAXSetPropertyInt(pNode, L"edge", m_edge, EdgeNone);
    pNode->SetProperty(L"size", m_nHeight);
    WriteFlag(*pNode, L"locked", m_bLocked);
    GAXSetPropertyInt(pNode, L"savedheight", m_nSavedHeight, kNoSavedHeight);
    GAXSetPropertyInt(pNode, L"stdheight", m_nStdHeight, kDefaultStdHeight);
    m_pRoot->GetProperties(pNode->CreateChild(kPaddockTag));
    return true;
}

bool Field::SetProperties(IClassProperty* pNode)
{
    // A flyout is stored with its edge and comes back floating. An edge field without an edge would cover the frame.
    const auto edge = ValueOf<FieldEdge>(*pNode, L"edge");
    if (IsFrameEdge(edge) && !IsFloating())
        TakeEdge(edge);
    ReadHeights(*pNode);

    IClassProperty* pPaddock = pNode->GetChild(kPaddockTag);
    if (!pPaddock || !m_pRoot->SetProperties(pPaddock))
        return false;
    if (IsFrameEdge(edge) && IsFloating())
    {
        m_pRoot->GatherIntoOneShed();
        m_pRoot->CleanUp();
    }

    Read(*pNode, L"locked", m_bLocked);
    return true;
}

/// Two fields at one edge would hide each other, so a field that is there already gets this one's edge in exchange.
void Field::TakeEdge(FieldEdge edge)
{
    if (Field* pOther = m_type == Fixed ? m_pFarm->GetField(edge) : nullptr; pOther && pOther != this)
    {
        pOther->m_edge = m_edge;
        if (pOther->m_pRoot->GetChildCount() == 0)
            pOther->m_pRoot->SetVert(pOther->IsVert());
    }
    m_edge = edge;
}

void Field::ReadHeights(const IClassProperty& node)
{
    ReadLength(node, L"size", m_nHeight, 0);
    ReadLength(node, L"savedheight", m_nSavedHeight, kNoSavedHeight);
    ReadLength(node, L"stdheight", m_nStdHeight, kDefaultStdHeight);

    // Only its splitter can open a field again. A floating field has none, and the others must have room for theirs.
    // An edge field thinner than the user can leave one open was shut, maybe on a screen of a higher resolution, where
    // splitters are thicker, and comes back shut.
    const int nSplitter = GetSplitterLength();
    if (IsFloating() && IsMinimize())
        m_nHeight = kDefaultHeight;
    else if (!IsFloating() && m_nHeight < GetLeastOpenHeight())
        m_nHeight = nSplitter;
    if (m_nSavedHeight < nSplitter)
        m_nSavedHeight = kNoSavedHeight;
    if (m_nStdHeight < nSplitter)
        m_nStdHeight = kDefaultStdHeight;
}

// ---- Paddock

bool Paddock::GetProperties(IClassProperty* pNode) const
{
    WriteFlag(*pNode, L"vertical", m_bVertical);
    for (const Child& child : m_children)
    {
        const LPCWSTR pszTag = TagOf(*child.pArea);
        if (!pszTag)
            continue;
        IClassProperty* pEntry = pNode->CreateChild(pszTag);
        pEntry->SetProperty(L"size", child.dSize);
        WriteFlag(*pEntry, L"lock", child.bLock);
        child.pArea->GetProperties(pEntry);
    }
    return true;
}

bool Paddock::SetProperties(IClassProperty* pNode)
{
    DeleteChildren();
    Read(*pNode, L"vertical", m_bVertical);
    for (IClassProperty* pEntry : pNode->GetAllChildren())
        if (pEntry)
            ReadChild(*pEntry);
    return true;
}

void Paddock::ReadChild(IClassProperty& node)
{
    Area* pArea = CreateArea(*GetFarm(), node.GetName());
    if (!pArea)
        return;

    // The entry comes first, because a collapsed shed takes its opened size from it.
    const auto dSize = ValueOf<double>(node, L"size");
    const bool bUsable = dSize >= INT_MIN && dSize <= INT_MAX;
    m_children.push_back({pArea, bUsable ? dSize : 0.0, ValueOf<bool>(node, L"lock")});
    pArea->SetParentPaddock(this);
    pArea->SetProperties(&node);
}

// ---- Shed

bool Shed::GetProperties(IClassProperty* pNode) const
{
    WriteFlag(*pNode, L"expand", m_bExpanded);
    WriteFlag(*pNode, L"autoclose", m_bAutoClose);
    for (const Pane* pPane : m_panes)
    {
        IClassProperty* pEntry = pNode->CreateChild(kPaneTag);
        pEntry->SetProperty(L"id", pPane->GetId());
        if (IsPaneHere(*pPane))
            pPane->GetProperties(pEntry);
        else
            pEntry->SetProperty(L"ghost", 1);
    }
    return true;
}

bool Shed::SetProperties(IClassProperty* pNode)
{
    RemoveMenuHook();
    Read(*pNode, L"expand", m_bExpanded);
    Read(*pNode, L"autoclose", m_bAutoClose);

    Pane* pFront = nullptr;
    for (IClassProperty* pEntry : pNode->GetChildren(kPaneTag))
        if (Pane* pPane = pEntry ? ReadPane(*pEntry) : nullptr; pPane && ValueOf<bool>(*pEntry, L"front"))
            pFront = pPane;

    // A pane comes to the front as it is added, before its entry has said whether it is visible.
    if (pFront)
        SetFrontPane(*pFront, m_bExpanded);
    else if (m_pFrontPane && !m_pFrontPane->IsVisible())
        ChooseFrontPane(false);

    ComposeShedSize();
    if (!m_bExpanded)
        AdoptCollapsedSize();
    return true;
}

/// Answers the pane if it has come to live here.
Pane* Shed::ReadPane(IClassProperty& node)
{
    Pane* pPane = GetFarm()->PaneFromId(ValueOf<int>(node, L"id"));
    if (!pPane || std::ranges::count(m_panes, pPane) != 0)
        return nullptr;

    const bool bGhost = ValueOf<bool>(node, L"ghost");
    if (!bGhost)
        AddPane(*pPane, nullptr, false, true);
    else if (pPane->GetShed() && pPane->IsFloating() == m_pField->IsFloating())
        return nullptr;
    else
    {
        m_panes.push_back(pPane);
        pPane->TakePlaceIn(*this, false);
    }

    pPane->SetProperties(&node);
    return bGhost ? nullptr : pPane;
}

void Shed::AdoptCollapsedSize()
{
    const auto it = m_pParentPaddock->FindChild(*this);
    if (it == m_pParentPaddock->m_children.end())
        return;

    m_bAutoClose = m_bIsJustExpanded = false;
    m_dOpenedSize = it->dSize;
}

// ---- AccordionShed

bool AccordionShed::GetProperties(IClassProperty* pNode) const
{
    if (!Shed::GetProperties(pNode))
        return false;
    GAXSetPropertyInt(pNode, L"Orientation", m_orientation, Accordion::Stacked);
    return true;
}

bool AccordionShed::SetProperties(IClassProperty* pNode)
{
    if (!Shed::SetProperties(pNode))
        return false;
    const bool bSideBySide = ValueOf<int>(*pNode, L"Orientation") == Accordion::SideBySide;
    SetOrientation(bSideBySide ? Accordion::SideBySide : Accordion::Stacked);
    return true;
}

// ---- Pane

bool Pane::GetProperties(IClassProperty* pNode) const
{
    if (!GetShed())
        return false;

    if (GetShed()->GetFrontPane() == this)
        pNode->SetProperty(L"front", 1);
    WriteFlag(*pNode, L"visible", m_bVisible);
    GAXSetPropertySize(pNode, L"Min", m_sizes.minimum);
    GAXSetPropertySize(pNode, L"Best", m_sizes.best);
    GAXSetPropertySize(pNode, L"Dream", m_sizes.dream);
    pNode->SetProperty(L"ACO", m_nAutoCollapseOrder);
    return true;
}

bool Pane::SetProperties(IClassProperty* pNode)
{
    if (m_hWnd && !(GetStyle() & WS_VISIBLE))
        ShowWindow(SW_SHOWNA);
    if (ValueOf<bool>(*pNode, L"ghost"))
        return true;

    ReadSize(*pNode, L"Min", m_sizes.minimum);
    ReadSize(*pNode, L"Best", m_sizes.best);
    ReadSize(*pNode, L"Dream", m_sizes.dream);
    m_bScaled = true;

    bool bVisible = m_bVisible;
    Read(*pNode, L"visible", bVisible);
    SetVisible(bVisible, false);
    return true;
}

} // namespace GAX::Dock
