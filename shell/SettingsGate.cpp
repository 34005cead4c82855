#include "SettingsGate.h"

#include "MainWindowLook.h"
#include "PasswordBox.h"
#include "Passwords.h"
#include "ProgramState.h"
#include "Prompts.h"
#include "RecordSet.h"
#include "WindowLook.h"

#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

SettingsGate::SettingsGate(QWidget *parent, std::function<void()> showSettings)
    : QWidget(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
                          | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint),
      m_showSettings(std::move(showSettings))
{
    setObjectName(QStringLiteral("Form3"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("كلمة المرور"));
    setLayoutDirection(Qt::RightToLeft);
    setFixedSize(TwipsToPixels(3810, this), TwipsToPixels(1890, this));
    MainWindowLook::Apply(this);

    Text7 = new QLineEdit(this);
    Text7->setObjectName(QStringLiteral("Text7"));
    ShowPasswordAsStars(Text7);
    Text7->setAlignment(Qt::AlignCenter);
    Text7->setFont(DesignFont(QStringLiteral("Arabic Transparent"), 12, true));
    PlaceTwips(Text7, 360, 240, 1935, 375);

    Label5 = new QLabel(QStringLiteral("كلمة المرور"), this);
    Label5->setObjectName(QStringLiteral("Label5"));
    Label5->setFont(DesignFont(QStringLiteral("Cairo"), 11.25, true));
    Label5->setAttribute(Qt::WA_TranslucentBackground);
    Label5->move(TwipsToPixels(2415, this), TwipsToPixels(240, this));
    Label5->adjustSize();

    cmdok = new QPushButton(QStringLiteral("موافق / OK"), this);
    cmdok->setObjectName(QStringLiteral("cmdok"));
    cmdok->setFont(DesignFont(QStringLiteral("Cairo"), 11.25, true));
    cmdok->setAutoDefault(true);
    PlaceTwips(cmdok, 2160, 960, 1455, 735);

    cmdcancl = new QPushButton(QStringLiteral("إلغاء / Cancl"), this);
    cmdcancl->setObjectName(QStringLiteral("cmdcancl"));
    cmdcancl->setFont(DesignFont(QStringLiteral("Cairo"), 11.25, true));
    cmdcancl->setAutoDefault(true);
    PlaceTwips(cmdcancl, 360, 960, 1455, 735);

    const ProgramState &p = Program();
    ApplySettingColor(Label5, QPalette::WindowText, p.ColorLabelFore, QColor(0x80, 0x80, 0xFF));
    ApplySettingColor(Text7, QPalette::Base, p.ColorTextBack, Text7->palette().color(QPalette::Base));
    ApplySettingColor(Text7, QPalette::Text, p.ColorTextFore, QColor(0x00, 0x00, 0xC0));
    for (QPushButton *button : {cmdok, cmdcancl})
        ApplySettingColor(button, QPalette::Button, p.ColorButtonBack, button->palette().color(QPalette::HighlightedText));

    connect(cmdok, &QPushButton::clicked, this, &SettingsGate::onOkClicked);
    connect(Text7, &QLineEdit::returnPressed, this, &SettingsGate::onOkClicked);
    connect(cmdcancl, &QPushButton::clicked, this, &SettingsGate::onCancelClicked);

    CentreOnScreen(this);
    Text7->setFocus();
}

bool SettingsGate::PasswordAccepted(const QString &typed)
{
    RecordSet rows;
    if (!Program().DbConnection.query(QStringLiteral("SELECT id_stng, no_stng,name_stng,s1 From stng;"), rows))
        return false;
    rows.filterEquals(QStringLiteral("no_stng"), 9009);
    if (rows.eof())
        return false;
    return Passwords::matches(rows.text(QStringLiteral("name_stng")), typed);
}

void SettingsGate::onOkClicked()
{
    if (!PasswordAccepted(Text7->text())) {
        MsgBox(QStringLiteral("عذرا   يرجى التأكد من كلمة المرور فكلمة المرور هذه خاطئة !! "), vbOKOnly, vbNoIcon, this);
        return;
    }
    if (m_showSettings)
        m_showSettings();
    close();
}

void SettingsGate::onCancelClicked()
{
    close();
}
