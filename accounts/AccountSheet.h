#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

// The account sheet's cells and keys, without the grid: column 0 holds the
// row number, 1 the name, 2 the mobile, 3 the code. Rows are 0-based here.
class AccountSheet
{
public:
    enum Column { NumberColumn = 0, NameColumn = 1, MobileColumn = 2, CodeColumn = 3, Columns = 4 };
    static constexpr int MaxRows = 32766;

    struct Range
    {
        int top = 0, left = 1, bottom = 0, right = 1;
        bool operator==(const Range &) const = default;
    };

    AccountSheet();

    int rowCount() const { return int(m_cells.size()); }
    QString text(int row, int column) const;
    void setText(int row, int column, const QString &text);
    int currentRow() const { return m_row; }
    int currentColumn() const { return m_column; }

    // The current cell moves (mouse, arrows, Enter); entering the last row
    // adds one. Returns whether a row was added.
    bool enterCell(int row, int column);

    // Appends to the current cell, without control characters.
    void typeText(const QString &text);
    void backspace();
    // Name to mobile to code to the next row's name.
    void enter();
    void deleteRow();
    void insertRow();
    // CR LF is read as CR; CR ends a row of the block and Tab a cell. A text
    // without any CR (as spreadsheets here put it) ends its rows at LF. Each
    // value lands as PastedCellText makes it.
    void paste(const QString &clipboard, const Range &selection);
    QString copy(const Range &selection) const;
    void renumber();

    struct Row
    {
        QString name, mobile, code;
    };
    QList<Row> rows() const;

private:
    QVector<QStringList> m_cells;
    int m_row = 0;
    int m_column = NameColumn;
};
