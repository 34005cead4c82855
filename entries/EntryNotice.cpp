#include "EntryNotice.h"

#include "Connection.h"
#include "EntryLoad.h"
#include "NumberParameter.h"
#include "NumberText.h"
#include "RecordSet.h"
#include "ReportCommon.h"
#include "ReportPreview.h"

#include <QGuiApplication>
#include <QPalette>

namespace EntryNotice {

namespace {

const int kJournalEntry = 3;
const QColor headingGrey(224, 224, 224);

const QStringList kColumns{QStringLiteral("nam_hesabat"), QStringLiteral("rmz_umlat"), QStringLiteral("sarf_money"),
                           QStringLiteral("maden2_money"), QStringLiteral("daen2_money"), QStringLiteral("notes_money")};

// The table's columns from the right: left edge and width in twips.
struct Column
{
    int left;
    int width;
};
const Column kTable[6] = {{8079, 3401}, {7228, 851}, {6378, 850}, {4677, 1701}, {2976, 1701}, {283, 2693}};

} // namespace

EntryNoticeData Read(Connection &db, const QString &numberText, const QString &date)
{
    EntryNoticeData data;
    data.number = numberText;
    data.date = date;
    RecordSet rs;
    data.result = db.query(QStringLiteral(
        "SELECT hesabat.nam_hesabat, umlaat.rmz_umlat, moneylst.sarf_money, moneylst.maden2_money, "
        "moneylst.daen2_money, moneylst.notes_money, moneylst.no_money, moneylst.type_money, "
        "moneylst.type2_money, moneylst.hesab_money, moneylst.maden_money, moneylst.daen_money, "
        "hesabat.id_hesabat AS account_row "
        "FROM (moneylst LEFT JOIN hesabat ON moneylst.hesab_money = hesabat.no_hesabat) "
        "LEFT JOIN umlaat ON moneylst.umlah_money = umlaat.id_umlat "
        "WHERE moneylst.no_money = ? AND moneylst.type_money = ? "
        "ORDER BY moneylst.type2_money, moneylst.id_money"),
        {NumberParameter(LeadingNumber(numberText)), kJournalEntry}, rs);
    if (!data.result)
        return data;
    for (int i = 0; i < rs.recordCount(); ++i) {
        EntryNoticeRow row;
        row.account = rs.value(i, QStringLiteral("account_row")).isNull()
            ? EntryLoad::PlainText(rs.value(i, QStringLiteral("hesab_money")))
            : EntryLoad::PlainText(rs.value(i, QStringLiteral("nam_hesabat")));
        row.currencySymbol = EntryLoad::PlainText(rs.value(i, QStringLiteral("rmz_umlat")));
        row.rate = EntryLoad::PlainText(rs.value(i, QStringLiteral("sarf_money")));
        row.debit = EntryLoad::PlainText(rs.value(i, QStringLiteral("maden2_money")));
        row.credit = EntryLoad::PlainText(rs.value(i, QStringLiteral("daen2_money")));
        row.notes = EntryLoad::PlainText(rs.value(i, QStringLiteral("notes_money")));
        data.rows.append(row);
        data.debitTotal.add(rs.value(i, QStringLiteral("maden_money")).toDouble());
        data.creditTotal.add(rs.value(i, QStringLiteral("daen_money")).toDouble());
    }
    return data;
}

ReportDocument ActiveReport005()
{
    ReportDocument report;
    report.title = QStringLiteral("اشعار قيد");
    report.pageWidth = 11906;
    report.pageHeight = 8390;
    report.leftMargin = 148;
    report.rightMargin = 148;
    report.topMargin = 425;
    report.bottomMargin = 425;
    const QColor menu = QGuiApplication::palette().color(QPalette::Window);

    report.section(ReportSection::ReportHeader).height = 0;
    report.section(ReportSection::PageFooter).height = 0;

    ReportSection &header = report.section(ReportSection::PageHeader);
    header.height = 2835;
    AddLandscapeA5Letterheads(report);
    header.add(LabelControl(QStringLiteral("Label56"), {9638, 1559, 1701, 567}, QStringLiteral("الرقم"), 12, true));
    header.add(BoxedControl(LabelControl(QStringLiteral("Label58"), {7795, 1559, 1843, 567}, {}, 11.5, true), menu));
    header.add(LabelControl(QStringLiteral("Label1"), {4961, 1559, 1700, 567}, QStringLiteral("اشعار قيد"), 12, false));
    header.add(LabelControl(QStringLiteral("Label57"), {2409, 1559, 1134, 567}, QStringLiteral("التاريخ"), 12, true));
    header.add(BoxedControl(LabelControl(QStringLiteral("Label59"), {283, 1559, 1985, 567}, {}, 11.5, true), menu));
    const char *const headings[6][2] = {{"Label22", "الحساب"}, {"Label19", "العملة"}, {"Label46", "الصرف"},
                                        {"Label61", "عليه"},   {"Label62", "له"},     {"Label63", "البيان"}};
    for (int i = 0; i < 6; ++i) {
        header.add(BoxedControl(LabelControl(QString::fromLatin1(headings[i][0]), {kTable[i].left, 2268, kTable[i].width, 567},
                               QString::fromUtf8(headings[i][1]), 11.5, true),
                         headingGrey));
    }

    ReportSection &detail = report.section(ReportSection::Detail);
    detail.height = 270;
    for (int i = 0; i < 6; ++i) {
        ReportControl field = LabelControl(QStringLiteral("Field%1").arg(i + 1), {kTable[i].left, 0, kTable[i].width, 283},
                                    {}, 10, false, Qt::AlignCenter, QStringLiteral("Arial"));
        field.kind = ReportControl::Field;
        field.dataField = kColumns[i];
        // Names and descriptions wrap and take more lines; figures keep to one, drawn smaller when long.
        field.wordWrap = field.canGrow = i == 0 || i == 5;
        detail.add(field);
    }
    detail.add(LineControl(QStringLiteral("Line1"), 283, 0, 11480, 0));
    const int separators[7] = {283, 2976, 4677, 6378, 7228, 8079, 11480};
    for (int i = 0; i < 7; ++i)
        detail.add(LineControl(QStringLiteral("Line%1").arg(i + 3), separators[i], 0, separators[i], 270));

    ReportSection &footer = report.section(ReportSection::ReportFooter);
    footer.height = 1410;
    footer.add(LineControl(QStringLiteral("Line2"), 283, 0, 11480, 0));
    // The totals stand under the debit and credit columns, their caption beside them.
    footer.add(BoxedControl(LabelControl(QStringLiteral("Label66"), {kTable[3].left + kTable[3].width, 142, 3685, 567},
                           QStringLiteral("الاجماليات بالعملة الاساسية"), 11.5, true), headingGrey));
    footer.add(BoxedControl(LabelControl(QStringLiteral("Label64"), {kTable[3].left, 142, kTable[3].width, 567},
                                         QStringLiteral("0"), 11.5, true), headingGrey));
    footer.add(BoxedControl(LabelControl(QStringLiteral("Label65"), {kTable[4].left, 142, kTable[4].width, 567},
                                         QStringLiteral("0"), 11.5, true), headingGrey));
    ReportControl signature = LabelControl(QStringLiteral("Label45"), {9638, 709, 1134, 425}, QStringLiteral("التوقيع"), 12,
                                    true, Qt::AlignRight, QStringLiteral("Arabic Transparent"));
    signature.wordWrap = false;
    footer.add(signature);
    AddFooterLineControl(report, 992, 284);
    return report;
}

void Fill(ReportDocument &report, const EntryNoticeData &data)
{
    const QString header = QStringLiteral("PageHeader");
    const QString footer = QStringLiteral("ReportFooter");
    report.title = QStringLiteral("اشعار قيد ") + data.number;
    report.setCaption(header, QStringLiteral("Label58"), data.number);
    report.setCaption(header, QStringLiteral("Label59"), data.date);
    QList<QVariantList> rows;
    for (const EntryNoticeRow &r : data.rows)
        rows.append({r.account, r.currencySymbol, r.rate, r.debit, r.credit, r.notes});
    report.setRows(kColumns, rows);
    report.setCaption(footer, QStringLiteral("Label64"), data.debitTotal.plainText(4));
    report.setCaption(footer, QStringLiteral("Label65"), data.creditTotal.plainText(4));
}

QWidget *Show(const EntryNoticeData &data, QWidget *owner)
{
    ReportDocument report = ActiveReport005();
    LoadLetterheads(report);
    Fill(report, data);
    WriteFooterLine(report);
    return ReportPreview::Show(report, owner);
}

} // namespace EntryNotice
