#include "AccountSheet.h"

#include "GridClipboard.h"

namespace {

QStringList emptyRow()
{
    return QStringList(AccountSheet::Columns, QString());
}

} // namespace

AccountSheet::AccountSheet()
{
    m_cells = {emptyRow(), emptyRow()};
}

QString AccountSheet::text(int row, int column) const
{
    if (row < 0 || row >= rowCount() || column < 0 || column >= Columns)
        return {};
    return m_cells[row][column];
}

void AccountSheet::setText(int row, int column, const QString &text)
{
    if (row < 0 || row >= rowCount() || column < 0 || column >= Columns)
        return;
    m_cells[row][column] = text;
}

bool AccountSheet::enterCell(int row, int column)
{
    if (row < 0 || row >= rowCount() || column < 0 || column >= Columns)
        return false;
    m_row = row;
    m_column = column;
    if (row != rowCount() - 1 || rowCount() >= MaxRows)
        return false;
    m_cells.append(emptyRow());
    renumber();
    return true;
}

void AccountSheet::typeText(const QString &text)
{
    if (m_column == NumberColumn)
        return;
    m_cells[m_row][m_column] += WithoutControlCharacters(text);
}

void AccountSheet::backspace()
{
    if (m_column == NumberColumn)
        return;
    m_cells[m_row][m_column].chop(1);
}

void AccountSheet::enter()
{
    if (m_column == NameColumn || m_column == MobileColumn)
        enterCell(m_row, m_column + 1);
    else if (m_row + 1 < rowCount())
        enterCell(m_row + 1, NameColumn);
    else
        enterCell(m_row, NameColumn);
}

void AccountSheet::deleteRow()
{
    if (rowCount() <= 1)
        return;
    m_cells.removeAt(m_row);
    if (m_row >= rowCount())
        m_row = rowCount() - 1;
    renumber();
}

void AccountSheet::insertRow()
{
    if (rowCount() >= MaxRows)
        return;
    m_cells.insert(m_row, emptyRow());
    renumber();
}

void AccountSheet::paste(const QString &clipboard, const Range &selection)
{
    QString text = clipboard;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\r"));
    const QChar rowEnd = text.contains(QLatin1Char('\r')) ? QLatin1Char('\r') : QLatin1Char('\n');
    QStringList lines = text.split(rowEnd);
    // The line end after the last row opens no row of its own.
    if (lines.size() > 1 && lines.last().isEmpty())
        lines.removeLast();
    const int left = qMax(int(NameColumn), selection.left);
    for (int i = 0; i < lines.size(); ++i) {
        const int row = selection.top + i;
        if (row > selection.bottom || row >= rowCount())
            break;
        const QStringList values = lines[i].split(QLatin1Char('\t'));
        for (int j = 0; j < values.size(); ++j) {
            const int column = left + j;
            if (column > selection.right || column >= Columns)
                break;
            m_cells[row][column] = PastedCellText(values[j]);
        }
    }
}

QString AccountSheet::copy(const Range &selection) const
{
    QStringList lines;
    for (int row = selection.top; row <= selection.bottom && row < rowCount(); ++row) {
        QStringList cells;
        for (int column = selection.left; column <= selection.right && column < Columns; ++column)
            cells << m_cells[row][column];
        lines << cells.join(QLatin1Char('\t'));
    }
    return lines.join(QLatin1Char('\r'));
}

void AccountSheet::renumber()
{
    for (int row = 0; row < rowCount(); ++row)
        m_cells[row][NumberColumn] = QString::number(row + 1);
}

QList<AccountSheet::Row> AccountSheet::rows() const
{
    QList<Row> out;
    for (const QStringList &cells : m_cells)
        out.append({cells[NameColumn], cells[MobileColumn], cells[CodeColumn]});
    return out;
}
