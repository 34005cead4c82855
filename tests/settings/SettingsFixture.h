#pragma once

#include "AccountPicker.h"
#include "Passwords.h"
#include "ProgramState.h"
#include "ScriptedPrompts.h"
#include "SettingsHooks.h"
#include "SettingsWindow.h"
#include "TestBooks.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include <memory>

// Fresh books with a few accounts and documents, scripted boxes, the
// export tool's queue to read back, and a settings window over them.
struct SettingsBooks
{
    TestBooks books;
    ScriptedPrompts prompts;
    std::unique_ptr<SettingsWindow> window;

    SettingsBooks()
    {
        Program().ProgramTitle = QStringLiteral("دفتر");
        Program().CurrentUserNo = 1;
        const QString user1 = Passwords::hash(QStringLiteral("first one"));
        books.setSetting(1101, QStringLiteral("name_stng"), user1);
        books.setSetting(4001, QStringLiteral("name_stng"), user1);
        books.setSetting(9009, QStringLiteral("name_stng"), Passwords::hash(QStringLiteral("gate")));
        books.addAccount(20001, QStringLiteral("محمد علي"), 2);
        books.addAccount(60002, QStringLiteral("صندوق الفرع"), 6);
        books.useExportTool();
    }
    ~SettingsBooks()
    {
        window.reset();
        settingsHooks() = SettingsHooks();
    }

    SettingsWindow &open()
    {
        window = std::make_unique<SettingsWindow>();
        window->show();
        return *window;
    }
    template<typename T = QWidget> T *find(const char *name) const
    {
        T *widget = window->findChild<T *>(QLatin1String(name));
        if (!widget)
            qFatal("no control %s", name);
        return widget;
    }
    void click(const char *name) { QTest::mouseClick(find(name), Qt::LeftButton); }

    void addLine(int type, double number, qint64 account, double rate = 1)
    {
        books.db().exec(QStringLiteral("INSERT INTO moneylst (date1_money, no_money, type_money, hesab_money, "
                                       "maden_money, sarf_money, user_money) VALUES ('2026/01/05', ?, ?, ?, 10, ?, 1)"),
                        {number, type, account, rate});
    }
    int lines(int type, double number)
    {
        return books.count(QStringLiteral("moneylst"), QStringLiteral("type_money = ? AND no_money = ?"), {type, number});
    }
    void addTemplateLine(const QString &name, qint64 account = 20001)
    {
        books.db().exec(QStringLiteral("INSERT INTO moneylst000 (NAM_money, hesab_money, user_money) VALUES (?, ?, 1)"),
                        {name, account});
    }
    QStringList queued() const { return books.exportedRecords(); }
};

// Once the modal account picker is up, stands it on the account and closes it.
inline void pickAccountWhenAsked(qint64 account)
{
    QTimer::singleShot(0, [account] {
        auto *picker = qobject_cast<AccountPicker *>(QApplication::activeModalWidget());
        QVERIFY(picker);
        QAbstractItemModel *model = picker->DataGrid1->model();
        for (int row = 0; row < model->rowCount(); ++row) {
            for (int column = 0; column < model->columnCount(); ++column) {
                if (model->index(row, column).data().toString() == QString::number(account)) {
                    picker->DataGrid1->setCurrentIndex(model->index(row, column));
                    picker->cmdclos->click();
                    return;
                }
            }
        }
        QFAIL("account not listed in the picker");
    });
}
