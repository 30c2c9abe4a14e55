#pragma once

#include <app/Registry.h>
#include <app/Scene.h>
#include <scenes/editor/EditorIds.h>
#include <scenes/editor/PageView.h>

#include <OrvelFramework/CmdUI.h>
#include <OrvelFramework/Menu.h>
#include <OrvelUI/bars/frames/GAXFrameWnd.h>

namespace Showcase
{
class EditorFrame;

/// A piece of the editor, such as a group of commands, a bar or a pane. Each lives in a file of its own in features/
/// and enters itself there:
///
///     const EditorFeatures::Entry<StatusBar> entry(EditorFeature::kOuterBars);
///
/// It is constructed when the frame and the view have their windows, and is offered the frame's commands.
class EditorFeature : public CCmdTarget
{
public:
    /// Orders of construction. Bars that are made first lie outermost.
    enum Order
    {
        kCommands = 0,
        kOuterBars = 100,
        kToolbars = 200,
        kDocking = 300,
        kPanes = 400,
        kTools = 500
    };

    explicit EditorFeature(EditorFrame& frame);

    /// All features exist: the time to restore a layout.
    virtual void OnOpened() {}

    /// The frame is about to be destroyed, and all its windows still exist: the time to save a layout.
    virtual void OnClosing() {}

    /// The frame is about to lay itself out. The feature may claim margins round the view.
    virtual void OnLayout(CRect& /*margins*/) {}

    virtual void OnIdle() {}

    /// Offered each message before the frame's accelerators. True consumes it.
    virtual bool PreTranslateMessage(MSG&) { return false; }

protected:
    EditorFrame& m_frame;
    Document& m_document;
    PageView& m_view;
};

using EditorFeatures = Registry<EditorFeature, EditorFrame&>;

/// The frame of a small graphics editor. It has a document and a view; all else is done by its features.
class EditorFrame : public GAXFrameWnd
{
public:
    using Base = GAXFrameWnd;

    ~EditorFrame() override;

    Document& GetDocument() { return m_document; }
    PageView& GetView() { return m_view; }

    /// The feature of a class, if it has been made yet.
    template <class Feature>
    Feature* Find() const
    {
        for (const auto& pFeature : m_features)
        {
            if (auto* pFound = dynamic_cast<Feature*>(pFeature.get()))
                return pFound;
        }
        return nullptr;
    }

    /// The pop-up of the menu bar with a title such as "&View", for a feature to add its commands to. One that does not
    /// exist is made.
    CMenu& Menu(LPCWSTR pszTitle);

    /// Makes the features and lets them restore their layouts. The frame has its size by then.
    void Open();

    /// Runs the command of a shortcut key, wherever the keyboard focus is. Windows that take keys for themselves, such
    /// as dialogs, offer each key here first.
    bool TranslateShortcut(MSG& msg) { return ::TranslateAccelerator(m_hWnd, m_hAccelTable, &msg) != 0; }

    void RecalcLayout(BOOL bNotify = TRUE) override;
    BOOL DestroyWindow() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;

private:
    BOOL OnCreateClient(LPCREATESTRUCT pCreate, CCreateContext* pContext) override;
    void OnSetFocus(CWnd* pOldWnd);
    LRESULT OnIdleUpdateCmdUI(WPARAM wParam, LPARAM lParam);

    Document m_document;
    PageView m_view{m_document};
    std::vector<std::unique_ptr<EditorFeature>> m_features;

    DECLARE_MESSAGE_MAP()
};
} // namespace Showcase
