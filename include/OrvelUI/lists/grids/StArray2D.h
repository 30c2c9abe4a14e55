#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

/// A grid of values, one per cell of a list, that grows by whole rows and columns and loses whole rows, in step with
/// the list's items and columns.
///
/// Each row holds one cell per column, so any cell is reached in constant time. While there are no columns, inserting
/// rows only counts them, and the other way round; the first column (or row) inserted then gets a cell for each. A
/// cell outside the grid reads as a default value and ignores a store.
template <class Value>
class StArray2D
{
public:
    StArray2D() = default;
    virtual ~StArray2D() { Clear(); }

    std::int32_t GetRows() const { return m_nRows; }
    std::int32_t GetColumns() const { return m_nColumns; }
    /// Whether the cell exists.
    bool Has(int nRow, int nColumn) const
    {
        return nRow >= 0 && nColumn >= 0 && nRow < static_cast<int>(m_cells.size()) && nColumn < m_nColumns;
    }

    /// The first new row gets the index `nAt`, which is held between 0 and the row count.
    void InsertRows(int nAt, int nCount)
    {
        if (nCount <= 0)
            return;
        nAt = std::clamp(nAt, 0, static_cast<int>(m_nRows));
        if (m_nColumns > 0)
            m_cells.insert(m_cells.begin() + nAt, nCount, std::vector<Value>(m_nColumns));
        m_nRows += nCount;
    }

    /// The first new column gets the index `nAt`, which is held between 0 and the column count.
    void InsertColumns(int nAt, int nCount)
    {
        if (nCount <= 0)
            return;
        nAt = std::clamp(nAt, 0, static_cast<int>(m_nColumns));
        if (m_nColumns == 0)
            m_cells.assign(m_nRows, std::vector<Value>());
        for (std::vector<Value>& row : m_cells)
            row.insert(row.begin() + nAt, nCount, Value());
        m_nColumns += nCount;
    }

    /// Later rows move up. Nothing for a row that does not exist.
    void DeleteRow(int nRow)
    {
        if (nRow < 0 || nRow >= m_nRows)
            return;
        if (nRow < static_cast<int>(m_cells.size()))
            m_cells.erase(m_cells.begin() + nRow);
        --m_nRows;
    }

    /// No rows, no columns.
    void Clear()
    {
        m_cells.clear();
        m_nRows = 0;
        m_nColumns = 0;
    }

    Value Get(int nRow, int nColumn) const { return Has(nRow, nColumn) ? m_cells[nRow][nColumn] : Value(); }

    void Set(int nRow, int nColumn, const Value& value)
    {
        if (Has(nRow, nColumn))
            m_cells[nRow][nColumn] = value;
    }

private:
    /// One vector per row while there are columns; empty while there are none.
    std::vector<std::vector<Value>> m_cells;
    std::int32_t m_nRows = 0;
    std::int32_t m_nColumns = 0;
};
