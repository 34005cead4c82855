#include "ReportDocument.h"

#include "RecordSet.h"

ReportControl *ReportSection::control(const QString &controlName)
{
    for (ReportControl &c : controls) {
        if (c.name.compare(controlName, Qt::CaseInsensitive) == 0)
            return &c;
    }
    return nullptr;
}

const ReportControl *ReportSection::control(const QString &controlName) const
{
    return const_cast<ReportSection *>(this)->control(controlName);
}

ReportControl &ReportSection::add(ReportControl c)
{
    controls.append(std::move(c));
    return controls.last();
}

ReportDocument::ReportDocument()
{
    const QList<QPair<ReportSection::Kind, QString>> kinds = {
        {ReportSection::ReportHeader, QStringLiteral("ReportHeader")},
        {ReportSection::PageHeader, QStringLiteral("PageHeader")},
        {ReportSection::Detail, QStringLiteral("Detail")},
        {ReportSection::PageFooter, QStringLiteral("PageFooter")},
        {ReportSection::ReportFooter, QStringLiteral("ReportFooter")},
    };
    for (const auto &[kind, name] : kinds) {
        ReportSection s;
        s.kind = kind;
        s.name = name;
        m_sections.append(s);
    }
}

ReportSection &ReportDocument::section(ReportSection::Kind kind)
{
    return m_sections[int(kind)];
}

const ReportSection &ReportDocument::section(ReportSection::Kind kind) const
{
    return m_sections[int(kind)];
}

ReportSection *ReportDocument::section(const QString &name)
{
    for (ReportSection &s : m_sections) {
        if (s.name.compare(name, Qt::CaseInsensitive) == 0)
            return &s;
    }
    return nullptr;
}

const ReportSection *ReportDocument::section(const QString &name) const
{
    return const_cast<ReportDocument *>(this)->section(name);
}

const ReportControl *ReportDocument::control(const QString &sectionName, const QString &controlName) const
{
    return const_cast<ReportDocument *>(this)->control(sectionName, controlName);
}

ReportControl *ReportDocument::control(const QString &sectionName, const QString &controlName)
{
    ReportSection *s = section(sectionName);
    return s ? s->control(controlName) : nullptr;
}

bool ReportDocument::setCaption(const QString &sectionName, const QString &controlName, const QString &caption)
{
    ReportControl *c = control(sectionName, controlName);
    if (!c)
        return false;
    c->caption = caption;
    return true;
}

bool ReportDocument::setPicture(const QString &sectionName, const QString &controlName, const QImage &picture)
{
    ReportControl *c = control(sectionName, controlName);
    if (!c)
        return false;
    c->picture = picture;
    return true;
}

void ReportDocument::setRows(const RecordSet &rows)
{
    QList<QVariantList> copied;
    copied.reserve(rows.recordCount());
    for (int r = 0; r < rows.recordCount(); ++r) {
        const RecordSet::Row &row = rows.row(r);
        copied.append(QVariantList(row.begin(), row.end()));
    }
    setRows(rows.fields(), copied);
}

void ReportDocument::setRows(const QStringList &columns, const QList<QVariantList> &rows)
{
    m_columns = columns;
    m_rows = rows;
    m_hasRows = true;
}

QString ReportDocument::fieldText(int row, const QString &column) const
{
    if (row < 0 || row >= m_rows.size())
        return {};
    for (int i = 0; i < m_columns.size(); ++i) {
        if (m_columns.at(i).compare(column, Qt::CaseInsensitive) == 0)
            return i < m_rows.at(row).size() ? m_rows.at(row).at(i).toString() : QString();
    }
    return {};
}

ReportControl LabelControl(const QString &name, const QRect &place, const QString &caption, double size, bool bold,
                           Qt::Alignment alignment, const QString &font)
{
    ReportControl c;
    c.name = name;
    c.place = place;
    c.caption = caption;
    c.fontName = font;
    c.fontSize = size;
    c.bold = bold;
    c.alignment = alignment | Qt::AlignVCenter;
    return c;
}

ReportControl BoxedControl(ReportControl control, const QColor &back)
{
    control.border = true;
    control.backColor = back;
    return control;
}

ReportControl LineControl(const QString &name, int x1, int y1, int x2, int y2)
{
    ReportControl c;
    c.kind = ReportControl::Line;
    c.name = name;
    c.place = QRect(x1, y1, x2 - x1, y2 - y1);
    return c;
}
