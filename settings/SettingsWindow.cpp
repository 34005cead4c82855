#include "SettingsWindow.h"

#include "DeletionTools.h"
#include "InstallSettings.h"
#include "Letterheads.h"
#include "MainWindowLook.h"
#include "PasswordBox.h"
#include "ProgramState.h"
#include "Prompts.h"
#include "ReadOnlyBooks.h"
#include "ReportCommon.h"
#include "SettingsChoices.h"
#include "SettingsHooks.h"
#include "SettingsSave.h"
#include "TextDirection.h"
#include "WindowLook.h"

#include <QCheckBox>
#include <QEvent>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>

namespace {

const QString MethodKeptMessage = QStringLiteral(
    "لم تتغير طريقة سعر الصرف: في القيود المحفوظة مبالغ بسعر صرف غير 1، وبقيت الطريقة المحفوظة. "
    "حفظت بقية الاعدادات");
const QString NotPictureMessage = QStringLiteral("عذرا   هذا الملف ليس صورة، وبقيت صورة الترويسة السابقة");
const QString CopyFailedMessage = QStringLiteral(
    "عذرا   تعذر نسخ صورة الترويسة، وبقيت الصورة السابقة: ");
const QString BackupFolderMessage = QStringLiteral(
    "تنبيه   امتداد النسخة الاحتياطية غير موجود او لا يمكن الكتابة فيه، فلن تنسخ اليه النسخة الاحتياطية عند الخروج: ");
const QString KeepPasswordHint = QStringLiteral("اتركها فارغة لتبقى كلمة السر المحفوظة");

const QColor DesignLabelText(128, 128, 255);
const QColor DesignBoxText(0, 0, 192);

QPushButton *makeButton(QWidget *parent, const char *name, const QString &caption, double points = 9.75)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(QLatin1String(name));
    button->setFont(DesignFont(QStringLiteral("Cairo"), points, true));
    button->setAutoDefault(true);
    return button;
}

QLabel *makeLabel(QWidget *parent, const char *name, const QString &caption, double points, bool bold)
{
    auto *label = new QLabel(caption, parent);
    label->setObjectName(QLatin1String(name));
    label->setFont(DesignFont(QStringLiteral("Cairo"), points, bold));
    label->setAttribute(Qt::WA_TranslucentBackground);
    return label;
}

QLineEdit *makeBox(QWidget *parent, const char *name)
{
    auto *box = new QLineEdit(parent);
    box->setObjectName(QLatin1String(name));
    box->setFont(DesignFont(QStringLiteral("Arabic Transparent"), 12, true));
    box->setAlignment(Qt::AlignCenter);
    return box;
}

QLabel *makePicture(QWidget *parent, const char *name)
{
    auto *picture = new QLabel(parent);
    picture->setObjectName(QLatin1String(name));
    picture->setFrameShape(QFrame::Box);
    picture->setLineWidth(1);
    picture->setScaledContents(true);
    picture->setCursor(Qt::PointingHandCursor);
    picture->setToolTip(QStringLiteral("اضغط لاختيار صورة الترويسة"));
    return picture;
}

// Stored states: 0 clear, 1 ticked, 2 grey.
Qt::CheckState checkStateFor(int stored)
{
    return stored == 1 ? Qt::Checked : stored == 2 ? Qt::PartiallyChecked : Qt::Unchecked;
}

int stateNumberOf(Qt::CheckState state)
{
    return state == Qt::Checked ? 1 : state == Qt::PartiallyChecked ? 2 : 0;
}

} // namespace

SettingsWindow::SettingsWindow(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Form2"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("الاعدادات"));
    setLayoutDirection(Qt::RightToLeft);
    resize(TwipsToPixels(14580, this), TwipsToPixels(9045, this));

    buildControls();
    MainWindowLook::Apply(this);
    for (QWidget *w : std::initializer_list<QWidget *>{Frame1, Option1, Option2, Check17}) {
        QPalette pal = w->palette();
        pal.setColor(QPalette::Window, MainWindowLook::backColor());
        w->setPalette(pal);
    }
    applyColours();
    loadLetterheads();
    // Books that cannot be read cost one wait: the rest is not tried.
    const bool read = loadRows();
    const bool unlocked = read && LinesAtOtherRates(Program().DbConnection) == 0;
    Option1->setEnabled(unlocked);
    Option2->setEnabled(unlocked);
    if (read)
        FillTemplateList();
}

QWidget *SettingsWindow::NewSettingsWindow(QWidget *parent)
{
    return new SettingsWindow(parent);
}

void SettingsWindow::buildControls()
{
    Check17 = new QCheckBox(QStringLiteral("تعديل القيد"), this);
    Check17->setObjectName(QStringLiteral("Check17"));
    // A click toggles clear and ticked; grey shows only what the books store.
    connect(Check17, &QCheckBox::clicked, Check17, [this] { Check17->setTristate(false); });
    Check17->setFont(DesignFont(QStringLiteral("Cairo"), 9.75, true));
    Check17->setToolTip(QStringLiteral("يسمح باستبدال قيد يومية محفوظ عند حفظه من جديد"));
    PlaceTwips(Check17, 240, 600, 1455, 450);

    Command9 = makeButton(this, "Command9", QStringLiteral("تقرير المستخدمين"));
    PlaceTwips(Command9, 2160, 360, 1695, 975);
    Command7 = makeButton(this, "Command7", QStringLiteral("العملات"));
    PlaceTwips(Command7, 4080, 360, 1695, 975);

    Frame1 = new QGroupBox(QStringLiteral("سعر الصرف"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setFont(DesignFont(QStringLiteral("Cairo"), 12));
    // Taller than designed, and grown upward to the row of Label10: the
    // caption takes its own line above the frame, and the options' two
    // lines sit below it.
    PlaceTwips(Frame1, 6000, 120, 3615, 1305);
    const int insideTop = Frame1->contentsRect().top();
    // One option a line, "قسمة" first, each followed by what it makes of an
    // example amount: the captions read the other way round from what the
    // options do, and the examples are too wide to share a line.
    const int lineHeight = TwipsToPixels(300, this);
    const int lineGap = TwipsToPixels(45, this);
    const auto option = [&](const char *name, const QString &caption, int line) {
        auto *button = new QRadioButton(caption, Frame1);
        button->setObjectName(QLatin1String(name));
        button->setFont(DesignFont(QStringLiteral("Cairo"), 12));
        button->setGeometry(TwipsToPixels(2400, this), insideTop + line * (lineHeight + lineGap),
                            TwipsToPixels(975, this), lineHeight);
        return button;
    };
    const auto example = [&](const char *name, QRadioButton *option, int method) {
        QLabel *label = makeLabel(Frame1, name, QString(), 9, false);
        label->setAlignment(Qt::AlignLeading | Qt::AlignVCenter);
        label->setGeometry(TwipsToPixels(60, this), option->y(), option->x() - TwipsToPixels(165, this), lineHeight);
        label->setText(QStringLiteral("مثال: ") + LeftToRightIsolated(RateMethodExample(method)));
        FitTextToWidth(label, label->text());
        return label;
    };
    Option1 = option("Option1", QStringLiteral("قسمة"), 0);
    Option2 = option("Option2", QStringLiteral("ضرب"), 1);
    Option1Example = example("Option1Example", Option1, 2);
    Option2Example = example("Option2Example", Option2, 0);
    Option2->setChecked(true);
    Option1->setEnabled(false);
    Option2->setEnabled(false);
    Option1->setToolTip(QStringLiteral("المبلغ بالعملة الاساسية = مبلغ السطر × سعر الصرف"));
    Option2->setToolTip(QStringLiteral("المبلغ بالعملة الاساسية = مبلغ السطر ÷ سعر الصرف"));

    Label10 = makeLabel(this, "Label10", QStringLiteral("لحذف نماذج قيود"), 12, true);
    PlaceTwips(Label10, 10350, 120, 1875, 450);
    List1 = new QListWidget(this);
    List1->setObjectName(QStringLiteral("List1"));
    List1->setFont(DesignFont(QStringLiteral("Cairo"), 14.25, true));
    List1->setLayoutDirection(Qt::RightToLeft);
    PlaceTwips(List1, 9960, 600, 2655, 7050);

    Label11 = makeLabel(this, "Label11", QStringLiteral("امتداد النسخة الاحتياطية"), 9, false);
    PlaceTwips(Label11, 4440, 1440, 2535, 375);
    Command23 = makeButton(this, "Command23", QStringLiteral("اختيار امتداد"), 12);
    PlaceTwips(Command23, 240, 1800, 1815, 450);
    TextEmtdad = makeBox(this, "TextEmtdad");
    PlaceTwips(TextEmtdad, 2040, 1800, 7575, 420);

    Label30 = makeLabel(this, "Label30", QStringLiteral("يسار الترويسة"), 9, false);
    PlaceTwips(Label30, 360, 2280, 1095, 375);
    Label29 = makeLabel(this, "Label29", QStringLiteral("وسط "), 9, false);
    PlaceTwips(Label29, 1440, 2280, 1095, 375);
    Label16 = makeLabel(this, "Label16", QStringLiteral("يمين الترويسة"), 9, false);
    PlaceTwips(Label16, 2520, 2280, 1095, 375);
    Image011 = makePicture(this, "Image011");
    PlaceTwips(Image011, 360, 2640, 1095, 1095);
    Image101 = makePicture(this, "Image101");
    PlaceTwips(Image101, 1440, 2640, 1095, 1095);
    Image110 = makePicture(this, "Image110");
    PlaceTwips(Image110, 2520, 2640, 1095, 1095);
    for (QLabel *picture : {Image011, Image101, Image110})
        picture->installEventFilter(this);
    for (QLabel *caption : {Label30, Label29, Label16})
        caption->setAlignment(Qt::AlignCenter);

    Label12 = makeLabel(this, "Label12", QStringLiteral("كلمة السر"), 11.25, true);
    PlaceTwips(Label12, 5940, 3480, 1065, 435);
    Label14 = makeLabel(this, "Label14", QStringLiteral("اسم المستخدم"), 11.25, true);
    PlaceTwips(Label14, 7935, 3480, 1515, 435);
    Text11 = makeBox(this, "Text11");
    PlaceTwips(Text11, 5520, 3840, 1935, 375);
    Text21 = makeBox(this, "Text21");
    PlaceTwips(Text21, 7680, 3840, 1935, 375);
    Text14 = makeBox(this, "Text14");
    PlaceTwips(Text14, 5520, 4440, 1935, 375);
    Text22 = makeBox(this, "Text22");
    PlaceTwips(Text22, 7680, 4440, 1935, 375);
    Text15 = makeBox(this, "Text15");
    PlaceTwips(Text15, 5520, 5040, 1935, 375);
    Text23 = makeBox(this, "Text23");
    PlaceTwips(Text23, 7680, 5040, 1935, 375);
    Text7 = makeBox(this, "Text7");
    PlaceTwips(Text7, 5520, 5760, 1935, 375);
    Label8 = makeLabel(this, "Label8", QStringLiteral("كلمة السر للاعدادات"), 11.25, true);
    PlaceTwips(Label8, 7605, 5760, 2055, 435);
    for (QLineEdit *password : {Text11, Text14, Text15, Text7}) {
        ShowPasswordAsStars(password);
        password->setPlaceholderText(QStringLiteral("بلا تغيير"));
        password->setToolTip(KeepPasswordHint);
    }

    Command10 = makeButton(this, "Command10", QStringLiteral("حذف قبض"));
    PlaceTwips(Command10, 480, 3960, 2055, 510);
    Command5 = makeButton(this, "Command5", QStringLiteral("حذف صرف"));
    PlaceTwips(Command5, 480, 4680, 2055, 510);
    Command2 = makeButton(this, "Command2", QStringLiteral("حذف اشعار قيد"));
    PlaceTwips(Command2, 480, 5400, 2055, 510);
    Command6 = makeButton(this, "Command6", QStringLiteral("حذف حساب"));
    PlaceTwips(Command6, 480, 6120, 2055, 510);
    cmdclose = makeButton(this, "cmdclose", QStringLiteral("اغلاق / Close"));
    PlaceTwips(cmdclose, 480, 7080, 2055, 615);
    cmdsave = makeButton(this, "cmdsave", QStringLiteral("حفظ / save"));
    PlaceTwips(cmdsave, 3000, 7080, 2055, 615);
    Command8 = makeButton(this, "Command8", QStringLiteral("الحسابات الختامية"));
    PlaceTwips(Command8, 7320, 7080, 2415, 615);

    // The substituted fonts run wider than the designed ones.
    for (QLabel *label : {Label10, Label11, Label12, Label14, Label8, Label16, Label29, Label30})
        FitTextToWidth(label, label->text());
    for (QPushButton *button : findChildren<QPushButton *>())
        FitTextToWidth(button, button->text());

    connect(cmdsave, &QPushButton::clicked, this, &SettingsWindow::onSaveClicked);
    connect(cmdclose, &QPushButton::clicked, this, &SettingsWindow::closeWindow);
    connect(Command23, &QPushButton::clicked, this, &SettingsWindow::onChooseFolderClicked);
    connect(Command7, &QPushButton::clicked, this, &SettingsWindow::onCurrenciesClicked);
    connect(Command8, &QPushButton::clicked, this, &SettingsWindow::onFinalAccountsClicked);
    connect(Command9, &QPushButton::clicked, this, &SettingsWindow::onUsersReportClicked);
    connect(Command10, &QPushButton::clicked, this, [this] { deleteDocument(1); });
    connect(Command5, &QPushButton::clicked, this, [this] { deleteDocument(2); });
    connect(Command2, &QPushButton::clicked, this, [this] { deleteDocument(3); });
    connect(Command6, &QPushButton::clicked, this, &SettingsWindow::onDeleteAccountClicked);
    connect(List1, &QListWidget::itemClicked, this, &SettingsWindow::onTemplateChosen);
}

void SettingsWindow::applyColours()
{
    const ProgramState &p = Program();
    for (QWidget *label : std::initializer_list<QWidget *>{Check17, Label8, Label11, Label12, Label14})
        ApplySettingColor(label, QPalette::WindowText, p.ColorLabelFore,
                          label == Check17 ? palette().color(QPalette::WindowText) : DesignLabelText);
    for (QWidget *label : std::initializer_list<QWidget *>{Label16, Label29, Label30, Option1Example, Option2Example})
        ApplySettingColor(label, QPalette::WindowText, QString(), DesignLabelText);
    ApplySettingColor(Label10, QPalette::WindowText, QString(), palette().color(QPalette::ButtonText));
    for (QLineEdit *box : {TextEmtdad, Text7, Text11, Text14, Text15, Text21, Text22, Text23}) {
        ApplySettingColor(box, QPalette::Base, p.ColorTextBack, box->palette().color(QPalette::Base));
        ApplySettingColor(box, QPalette::Text, p.ColorTextFore, DesignBoxText);
    }
    for (QPushButton *button : findChildren<QPushButton *>())
        ApplySettingColor(button, QPalette::Button, p.ColorButtonBack,
                          button->palette().color(QPalette::HighlightedText));
}

QLabel *SettingsWindow::letterheadBox(int place) const
{
    switch (place) {
    case Letterheads::Left:
        return Image011;
    case Letterheads::Centre:
        return Image101;
    default:
        return Image110;
    }
}

void SettingsWindow::loadLetterheads()
{
    for (int place : {Letterheads::Centre, Letterheads::Left, Letterheads::Right})
        showStoredLetterhead(place);
}

void SettingsWindow::showStoredLetterhead(int place)
{
    const QImage picture = ReadPicture(Letterheads::FileFor(Program().DataFolder, Letterheads::Place(place)));
    if (picture.isNull())
        letterheadBox(place)->clear();
    else
        letterheadBox(place)->setPixmap(QPixmap::fromImage(picture));
}

bool SettingsWindow::loadRows()
{
    const DbResult read = StoredSettings::read(Program().DbConnection, m_stored);
    m_rowsRead = bool(read);
    if (!read) {
        // Nothing is shown as stored, and a save would write back what was not read.
        MsgBox(ReadFailureMessage(read, QStringLiteral("الاعدادات")), vbOKOnly, vbExclamation, this);
        return false;
    }
    showChoices(SettingsChoices::FromStored(m_stored));
    return true;
}

void SettingsWindow::showChoices(const SettingsChoices &choices)
{
    TextEmtdad->setText(choices.backupFolder);
    (choices.exchangeRateMethod == 2 ? Option1 : Option2)->setChecked(true);
    Check17->setTristate(choices.entryEditState == 2);
    Check17->setCheckState(checkStateFor(choices.entryEditState));
    Text21->setText(choices.userNames[0]);
    Text22->setText(choices.userNames[1]);
    Text23->setText(choices.userNames[2]);
}

SettingsChoices SettingsWindow::readChoices() const
{
    SettingsChoices choices;
    choices.settingsPassword = Text7->text();
    choices.backupFolder = TextEmtdad->text();
    choices.exchangeRateMethod = Option1->isChecked() ? 2 : 0;
    choices.entryEditState = stateNumberOf(Check17->checkState());
    choices.userNames = {Text21->text(), Text22->text(), Text23->text()};
    choices.userPasswords = {Text11->text(), Text14->text(), Text15->text()};
    return choices;
}

void SettingsWindow::onSaveClicked()
{
    // Rows not read at the opening are shown first: the boxes may hold
    // nothing of what is stored, and saving them would write over it.
    if (!m_rowsRead) {
        loadRows();
        return;
    }
    InstallSettings install;
    InstallSettings::load(Program().ProgramFolder, install);
    const SettingsSaveResult saved =
        SaveSettings(Program().DbConnection, m_stored, readChoices(), install.initialUserPassword, Program());
    if (!saved.stored) {
        MsgBox(saved.failure, vbOKOnly, vbExclamation, this);
        return;
    }
    // What the next save keeps is what is stored now, and the window shows it.
    loadRows();
    if (saved.methodKept) {
        (saved.exchangeRateMethod == 2 ? Option1 : Option2)->setChecked(true);
        Option1->setEnabled(false);
        Option2->setEnabled(false);
        MsgBox(MethodKeptMessage, vbOKOnly, vbExclamation, this);
    }
    copyLetterheads();
    warnAboutBackupFolder(saved.backupFolder);
}

void SettingsWindow::copyLetterheads()
{
    for (int place : {Letterheads::Centre, Letterheads::Left, Letterheads::Right}) {
        const QString &picked = m_pickedLetterheads[place];
        if (picked.isEmpty())
            continue;
        if (!Letterheads::Replace(picked, Letterheads::FileFor(Program().DataFolder, Letterheads::Place(place)))) {
            showStoredLetterhead(place);
            MsgBox(CopyFailedMessage + LeftToRightIsolated(picked), vbOKOnly, vbExclamation, this);
        }
    }
}

void SettingsWindow::warnAboutBackupFolder(const QString &folder)
{
    if (folder.isEmpty() || folder == QLatin1String("0"))
        return;
    const QFileInfo info(folder);
    if (!info.isDir() || !info.isWritable())
        MsgBox(BackupFolderMessage + LeftToRightIsolated(folder), vbOKOnly, vbExclamation, this);
}

bool SettingsWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        for (int place : {Letterheads::Left, Letterheads::Centre, Letterheads::Right}) {
            if (watched == letterheadBox(place)) {
                pickLetterhead(place);
                return true;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

void SettingsWindow::pickLetterhead(int place)
{
    const QString file = Prompts::openFile(this, Letterheads::PickerFolder(), Letterheads::PickerFilter());
    if (file.isEmpty())
        return;
    const QImage picture = ReadPicture(file);
    if (picture.isNull()) {
        MsgBox(NotPictureMessage, vbOKOnly, vbExclamation, this);
        return;
    }
    m_pickedLetterheads[place] = file;
    letterheadBox(place)->setPixmap(QPixmap::fromImage(picture));
}

void SettingsWindow::onChooseFolderClicked()
{
    const QString folder = Prompts::chooseFolder(this, QStringLiteral("اختيار امتداد"), TextEmtdad->text());
    if (!folder.isEmpty())
        TextEmtdad->setText(folder);
}

void SettingsWindow::onCurrenciesClicked()
{
    if (settingsHooks().currencies)
        settingsHooks().currencies();
}

void SettingsWindow::closeWindow()
{
    if (auto *frame = qobject_cast<QMdiSubWindow *>(parentWidget()))
        frame->close();
    else
        close();
}

void SettingsWindow::onFinalAccountsClicked()
{
    const SettingsHooks::Show show = settingsHooks().finalAccounts;
    closeWindow();
    if (show)
        show();
}

void SettingsWindow::onUsersReportClicked()
{
    const SettingsHooks::Show show = settingsHooks().usersReport;
    closeWindow();
    if (show)
        show();
}

void SettingsWindow::FillTemplateList()
{
    List1->clear();
    QStringList names;
    if (const DbResult read = DeletionTools::TemplateNames(Program().DbConnection, names); !read) {
        MsgBox(ReadFailureMessage(read, QStringLiteral("نماذج القيود")), vbOKOnly, vbExclamation, this);
        return;
    }
    List1->addItems(names);
}
