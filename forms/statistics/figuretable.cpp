// A read-only table of figures whose cells are worked out when a view asks for them.
#include "figuretable.h"

FigureTable::FigureTable(const QStringList &headers, QObject *parent)
    : QAbstractTableModel(parent)
    , m_headers(headers)
{}

void FigureTable::reset(int rows, Cell cell)
{
    // Row count and cell function change together between the two calls, so attached views drop
    // their old indexes and ask again. Whatever the function refers to must outlive its use here,
    // as it runs later, from data().
    beginResetModel();
    m_rows = rows;
    m_cell = std::move(cell);
    endResetModel();
}

int FigureTable::rowCount(const QModelIndex &parent) const
{
    // A valid parent is a cell, and cells of a flat table have no children.
    return parent.isValid() ? 0 : m_rows;
}

int FigureTable::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_headers.size());
}

QVariant FigureTable::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::AccessibleTextRole))
        return {};
    return m_cell(index.row(), index.column());
}

QVariant FigureTable::headerData(int section, Qt::Orientation orientation, int role) const
{
    // The rest, such as the row numbers down the side, is left to the base class.
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal || section < 0 || section >= m_headers.size())
        return QAbstractTableModel::headerData(section, orientation, role);
    return m_headers[section];
}
