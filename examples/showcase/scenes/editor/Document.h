#pragma once

#include <app/Signal.h>
#include <scenes/editor/Shape.h>

#include <OrvelFramework/String.h>

namespace Showcase
{
/// The drawing: a page with one shape, and the changes that led to it.
class Document
{
public:
    const Shape& GetShape() const { return m_shape; }

    /// Makes a change that can be undone under a name such as "Move". One that changes nothing is not recorded.
    void Change(const CString& strName, const Shape& shape);

    /// Shows a change that is still being made, as in a drag. Change or CancelPreview ends it.
    void Preview(const Shape& shape);
    void CancelPreview() { Preview(m_settled); }

    /// The name of the change that would be undone or redone; empty if there is none.
    CString UndoName() const { return NameOfLast(m_undo); }
    CString RedoName() const { return NameOfLast(m_redo); }
    void Undo() { Step(m_undo, m_redo); }
    void Redo() { Step(m_redo, m_undo); }

    /// The names of all changes from the first, those that have been undone too, and how many of them are in force.
    std::vector<CString> ChangeNames() const;
    int CountOfChangesMade() const { return static_cast<int>(m_undo.size()); }

    /// Starts again, without a history.
    void Reset();

    /// Raised whenever the shape changes, in previews too.
    Signal changed;
    /// Raised after Reset, for what the tools keep of the old drawing.
    Signal restarted;

private:
    struct Record
    {
        CString strName;
        Shape shape;
    };
    using History = std::vector<Record>;

    static CString NameOfLast(const History& history) { return history.empty() ? CString() : history.back().strName; }
    void Step(History& from, History& to);
    void Settle(const Shape& shape);

    Shape m_shape;
    Shape m_settled;
    History m_undo;
    History m_redo;
};
} // namespace Showcase
