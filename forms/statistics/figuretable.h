// A read-only table of figures whose cells are worked out when a view asks for them.
#pragma once

#include <QAbstractTableModel>
#include <QStringList>

#include <functional>

// Screen readers read the charts' figures from these tables; the cells are made only as they
// are shown, so thousands of games cost nothing until they are scrolled to.
class FigureTable : public QAbstractTableModel
{
    Q_OBJECT

public:
    using Cell = std::function<QString(int row, int column)>;

    FigureTable(const QStringList &headers, QObject *parent);
    void reset(int rows, Cell cell);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    QStringList m_headers;
    int m_rows = 0;
    Cell m_cell;
};
