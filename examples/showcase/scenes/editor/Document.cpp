/*
 * Keeps undo and redo stacks of named shapes; each record holds the shape to go back to, and a
 * step swaps it with the settled one.
 */
#include <scenes/editor/Document.h>

namespace Showcase
{
void Document::Change(const CString& strName, const Shape& shape)
{
    // Compared with the settled shape, since a preview may already show the new one.
    if (shape != m_settled)
    {
        m_undo.push_back({strName, m_settled});
        m_redo.clear();
    }
    Settle(shape);
}

void Document::Preview(const Shape& shape)
{
    if (std::exchange(m_shape, shape) != shape)
        changed.Raise();
}

std::vector<CString> Document::ChangeNames() const
{
    std::vector<CString> names;
    for (const Record& record : m_undo)
        names.push_back(record.strName);
    // With A, B and C made and two undone, m_redo holds C, B; read backwards it gives B, C.
    for (auto it = m_redo.rbegin(); it != m_redo.rend(); ++it)
        names.push_back(it->strName);
    return names;
}

void Document::Reset()
{
    m_undo.clear();
    m_redo.clear();
    Settle(Shape());
    restarted.Raise();
}

void Document::Step(History& from, History& to)
{
    if (from.empty())
        return;
    const Record record = from.back();
    from.pop_back();
    to.push_back({record.strName, m_settled});
    Settle(record.shape);
}

void Document::Settle(const Shape& shape)
{
    m_settled = shape;
    Preview(shape);
}
} // namespace Showcase
