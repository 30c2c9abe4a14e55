#include <OrvelUI/dock/DockFarm.h>

#include "DockWindows.h"

#include <OrvelCommon/KTVerify.h>
#include <OrvelFramework/ImageList.h>
#include <OrvelFramework/Menu.h>
#include <OrvelUI/dock/DockAccordionShed.h>
#include <OrvelUI/dock/DockDragDropper.h>
#include <OrvelUI/dock/DockField.h>
#include <OrvelUI/dock/DockFrame.h>
#include <OrvelUI/dock/DockPaddock.h>
#include <OrvelUI/dock/DockPane.h>
#include <OrvelUI/dock/DockRenderer.h>
#include <OrvelUI/dock/DockShed.h>
#include <OrvelUI/foundation/GAXUtil.h>

namespace GAX::Dock
{
namespace
{

/// A field counts as minimised until it is this much thicker than its splitter.
constexpr int kLeastOpening = 3;

void DestroyFrameOf(const Field& field)
{
    if (CWnd* pFrame = field.GetParent())
        pFrame->DestroyWindow();
}

} // namespace

Farm::Farm(CFrameWnd& mainFrame, bool bHostFlag, bool bUseMultiLineTab)
    : m_pMainFrame(&mainFrame), m_nFieldHeight(Field::kDefaultHeight), m_bHostFlag(bHostFlag),
      m_bUseMultiLineTab(bUseMultiLineTab)
{
}

Farm::~Farm()
{
    DestroyAll();
    DestroyFrames();
    while (!m_panes.empty())
    {
        const std::unique_ptr<Pane> pPane(m_panes.front());
        std::erase(m_panes, pPane.get());
        pPane->DestroyWindow();
    }
    m_fixedFields.clear();
}

// ---- Setting up

void Farm::InitFields()
{
    for (Pane* pPane : m_panes)
    {
        pPane->ParkIn(m_pMainFrame);
        pPane->Detach();
    }

    // Moved out first, so that a window that dies finds no half-deleted field through the farm.
    std::exchange(m_fixedFields, {}).clear();
    DestroyFrames();
    m_pRenderer.reset(FactoryCreateRenderer());
}

void Farm::DestroyFrames()
{
    while (!m_otherFields.empty())
    {
        Field* pField = m_otherFields.front();
        DestroyFrameOf(*pField);

        // The field of a frame that was never created lives on with its owner, and must not call back.
        if (m_otherFields.remove(pField) != 0)
            pField->m_pFarm = nullptr;
    }
    m_pFlyout = nullptr;
}

void Farm::AddFields(FieldEdge edge)
{
    if (GetField(edge))
        return;

    Field& field = *m_fixedFields.emplace_back(new Field(*this, Field::Fixed, m_nFieldHeight, m_pMainFrame));
    field.Create(*m_pMainFrame, edge);
    field.GetRootPaddock()->SetVert(field.IsVert());
}

void Farm::SetFieldHeight(int nHeight)
{
    m_nFieldHeight = nHeight;
    if (m_bScaleToScreenDPI)
        GAXUtil::GetPixelForCurrentDPI(m_nFieldHeight, true);
}

void Farm::SetImageList(CImageList& list)
{
    m_pImageList = &list;
    if (IMAGEINFO info{}; list.GetImageInfo(0, &info))
        m_sizeIcon.SetSize(info.rcImage.right, info.rcImage.bottom);
}

void Farm::SetCustomRenderer(Renderer* pRenderer)
{
    if (!KT_VERIFY(pRenderer))
        return;

    pRenderer->SetFarm(this);
    if (pRenderer != m_pRenderer.get())
        m_pRenderer.reset(pRenderer);
}

void Farm::SetIgnoreFixedSize(bool bIgnore)
{
    struct ForceCurrentSize : Visitor
    {
        void VisitShed(Shed& shed) override
        {
            if (!shed.GetFrontPane())
                return;
            const CSize best = shed.GetFrontPane()->GetBestSize();
            for (Pane* pPane : shed.GetPanes())
                pPane->SetBestSize(best);
        }
    } forceCurrentSize;

    struct ForceFixed : Visitor
    {
        void VisitPane(Pane& pane) override
        {
            if (pane.IsFixedSize(true))
                pane.ShrinkToMinimum();
        }
    } forceFixed;

    m_bIgnoreFixedSize = bIgnore;
    if (bIgnore)
    {
        Traverse(forceCurrentSize);
        return;
    }

    Traverse(forceFixed);
    for (const Field* pField : m_otherFields)
        MoveOntoItself(pField->GetParentFrame());
}

// ---- Panes

bool Farm::UnregisterPane(int nId)
{
    const auto it = std::ranges::find(m_panes, nId, &Pane::GetId);
    if (it == m_panes.end())
        return false;

    m_panes.erase(it);
    return true;
}

Pane* Farm::PaneFromId(int nId)
{
    const auto it = std::ranges::find(m_panes, nId, &Pane::GetId);
    return it == m_panes.end() ? nullptr : *it;
}

bool Farm::IsPaneExist(const Pane* pPane) const
{
    return std::ranges::find(m_panes, pPane) != m_panes.end();
}

/// A pane can name a shed that does not list it, after Pane::SetShed or Shed::RemoveAllPanes.
void Farm::ForgetShed(const Shed& shed)
{
    if (m_pActiveShed == &shed)
        m_pActiveShed = nullptr;

    for (Pane* pPane : m_panes)
    {
        if (shed.m_hWnd && ::GetParent(*pPane) == shed.m_hWnd)
            pPane->ParkIn(m_pMainFrame);
        pPane->ForgetShed(shed);
    }
}

// ---- Fields

Field* Farm::GetField(FieldEdge edge)
{
    return const_cast<Field*>(std::as_const(*this).GetField(edge));
}

const Field* Farm::GetField(FieldEdge edge) const
{
    const auto it = std::ranges::find(m_fixedFields, edge, &Field::GetEdge);
    return it == m_fixedFields.end() ? nullptr : it->get();
}

Field* Farm::GetFixedField(int nIndex)
{
    return nIndex >= 0 && nIndex < std::ssize(m_fixedFields) ? m_fixedFields[nIndex].get() : nullptr;
}

std::vector<Field*> Farm::GetAllFields() const
{
    std::vector<Field*> fields;
    for (const auto& pField : m_fixedFields)
        fields.push_back(pField.get());
    fields.insert(fields.end(), m_otherFields.begin(), m_otherFields.end());
    return fields;
}

Field* Farm::CreateFloatingField()
{
    return m_otherFields.emplace_back(new Field(*this, Field::Floating, Field::kDefaultHeight, nullptr));
}

Field* Farm::CreatePopupField()
{
    return m_otherFields.emplace_back(new Field(*this, Field::Flying, Field::kDefaultHeight, nullptr));
}

void Farm::RemoveFloatingField(Field& field)
{
    m_otherFields.remove(&field);
}

void Farm::Minimize(Field* pField, bool bMinimise)
{
    if (!pField || IsMinimize(pField) == bMinimise)
        return;

    if (bMinimise)
    {
        pField->m_nSavedHeight = pField->GetHeight();
        pField->SetHeight(pField->GetSplitterLength(), true);
        CleanUp();
        UpdateLayout();
    }
    else
        pField->SetHeight(pField->ResolveSavedHeight(), true);

    pField->OnMinimize(bMinimise);
}

bool Farm::IsMinimize(const Field* pField) const
{
    return pField && pField->GetHeight() < pField->GetSplitterLength() + kLeastOpening;
}

// ---- Layout

void Farm::DoRecalcLayout(CRect& borders)
{
    m_pMainFrame->RepositionBars(0, CWnd::kLastChildID, AFX_IDW_PANE_FIRST, CWnd::reposQuery, m_rectNonPadded);

    const KTPaddingT<unsigned int> padding = GetPadding();
    const int nLeft = static_cast<int>(padding.left);
    const int nRight = static_cast<int>(padding.right);
    m_rect = m_rectNonPadded;
    m_rect.DeflateRect(nLeft, 0, nRight, 0);

    borders = GetBorders();
    borders.left += nLeft;
    borders.right += nRight;
}

void Farm::UpdateLayout()
{
    bool bStripsChanged = false;
    for (Field* pField : GetAllFields())
        bStripsChanged |= pField->UpdateLayout();
    if (bStripsChanged)
        m_pMainFrame->RecalcLayout(TRUE);
}

CRect Farm::GetBorders() const
{
    CRect borders;
    const std::array sides{&borders.left, &borders.top, &borders.right, &borders.bottom};
    for (const auto& pField : m_fixedFields)
        if (KT_VERIFY(IsFrameEdge(pField->GetEdge())))
            *sides[pField->GetEdge() - EdgeLeft] = pField->GetHeight();
    return borders;
}

CRect Farm::GetWorkspaceRect() const
{
    CRect workspace = m_rect;
    workspace.DeflateRect(GetBorders());
    return workspace;
}

// ---- The tree

void Farm::Traverse(Visitor& visitor)
{
    for (const Field* pField : GetAllFields())
        pField->GetRootPaddock()->Traverse(visitor);
}

void Farm::Validate()
{
    Validator validator;
    Traverse(validator);
}

void Farm::CleanUp()
{
    for (const Field* pField : GetAllFields())
    {
        pField->GetRootPaddock()->CleanUp();
        if (pField->IsFloating() && pField->GetRootPaddock()->GetChildCount() == 0)
            DestroyFrameOf(*pField);
    }
}

void Farm::DestroyAll()
{
    DockCollectAll all;
    Traverse(all);
    for (Pane* pPane : all.m_panes)
    {
        pPane->Detach();
        if (pPane->m_hWnd)
        {
            pPane->ParkIn(m_pMainFrame);
            pPane->ResetSize();
        }
    }

    for (Field* pField : GetAllFields())
        pField->ClearPaddock(true);
}

void Farm::OnIdle()
{
    struct Idler : Visitor
    {
        void VisitPane(Pane& pane) override
        {
            if (pane.IsVisible())
                pane.OnIdle();
        }
    } idler;
    Traverse(idler);
}

void Farm::SetAllShedNullFrontPane()
{
    struct ShedVisitor : Visitor
    {
        void VisitShed(Shed& shed) override { shed.SetNullFrontPane(); }
    } visitor;
    Traverse(visitor);
}

// ---- What a host may replace

Shed* Farm::FactoryCreateShed()
{
    return new Shed();
}

Shed* Farm::FactoryCreateAccordionShed()
{
    return new AccordionShed();
}

Paddock* Farm::FactoryCreatePaddock(Field& field)
{
    return new Paddock(field);
}

Paddock* Farm::FactoryCreatePaddock()
{
    return new Paddock();
}

Renderer* Farm::FactoryCreateRenderer()
{
    return new Renderer(this);
}

Frame* Farm::FactoryCreateFrame()
{
    return new Frame(*this);
}

DragDropper* Farm::FactoryCreateDragDropper(Farm& farm, CWnd& tracked, DragSource& source, CPoint start,
                                            CFrameWnd* pFrame)
{
    return new DragDropper(farm, tracked, source, start, pFrame);
}

void Farm::GetHelpID(UINT& nId, CString& strFile)
{
    nId = 0;
    strFile.Empty();
}

int Farm::TrackPopupMenu(CMenu* pMenu, UINT, int x, int y, CWnd* pWnd)
{
    return pMenu->TrackPopupMenu(0, x, y, pWnd);
}

int Farm::TrackPopupMenuEx(CMenu* pMenu, UINT, int x, int y, CWnd* pWnd, TPMPARAMS* pParams)
{
    return pMenu->TrackPopupMenuEx(0, x, y, pWnd, pParams);
}

} // namespace GAX::Dock
