#include "DialogPrompts.h"

#include "DialogButtons.h"
#include "FileListTextDirection.h"
#include "Fonts.h"
#include "Prompts.h"
#include "ScreenFit.h"
#include "TextDirection.h"

#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QStyleOptionComboBox>
#include <QStylePainter>
#include <QTextBoundaryFinder>
#include <QTreeView>

namespace {

struct ButtonDef
{
    int id;
    QMessageBox::ButtonRole role;
};

QVector<ButtonDef> buttonsOf(int set)
{
    switch (set) {
    case vbOKCancel:
        return {{vbOK, QMessageBox::AcceptRole}, {vbCancel, QMessageBox::RejectRole}};
    case vbAbortRetryIgnore:
        return {{vbAbort, QMessageBox::RejectRole}, {vbRetry, QMessageBox::AcceptRole}, {vbIgnore, QMessageBox::DestructiveRole}};
    case vbYesNoCancel:
        return {{vbYes, QMessageBox::YesRole}, {vbNo, QMessageBox::NoRole}, {vbCancel, QMessageBox::RejectRole}};
    case vbYesNo:
        return {{vbYes, QMessageBox::YesRole}, {vbNo, QMessageBox::NoRole}};
    case vbRetryCancel:
        return {{vbRetry, QMessageBox::AcceptRole}, {vbCancel, QMessageBox::RejectRole}};
    default:
        return {{vbOK, QMessageBox::AcceptRole}};
    }
}

QMessageBox::Icon iconOf(int icon)
{
    switch (icon) {
    case vbCritical: return QMessageBox::Critical;
    case vbQuestion: return QMessageBox::Question;
    case vbExclamation: return QMessageBox::Warning;
    case vbInformation: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
    }
}

// A path or a name set apart by isolates (see TextDirection.h) goes onto a
// line of its own rather than breaking inside it: a word joiner wherever a
// line could break within it, and its blanks kept from breaking. The box
// grows to hold it; only one wider than the screen still breaks.
QString unbrokenIsolates(const QString &text)
{
    QString shown;
    shown.reserve(text.size());
    for (qsizetype i = 0; i < text.size();) {
        const char16_t c = text.at(i).unicode();
        if (c != LeftToRightIsolateMark && c != FirstStrongIsolateMark) {
            shown.append(text.at(i++));
            continue;
        }
        const qsizetype end = text.indexOf(QChar(PopDirectionalIsolateMark), i);
        QString isolated = end < 0 ? text.mid(i) : text.mid(i, end - i + 1);
        const qsizetype length = isolated.size();
        isolated.replace(QLatin1Char(' '), QChar(0x00A0));
        QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, isolated);
        qsizetype from = 0;
        for (qsizetype at = breaks.toNextBoundary(); at > 0 && at < isolated.size(); at = breaks.toNextBoundary()) {
            shown.append(QStringView(isolated).mid(from, at - from));
            shown.append(QChar(0x2060));
            from = at;
        }
        shown.append(QStringView(isolated).mid(from));
        i += length;
    }
    return shown;
}

// Read right to left whatever the text begins with (a Latin account name, say),
// and the blanks before a closing "؟" hold it to the last word.
QString shownPrompt(const QString &prompt)
{
    QString shown = unbrokenIsolates(prompt);
    shown.replace(QRegularExpression(QStringLiteral(" (?= *؟)")), QString(QChar(0x00A0)));
    return QChar(0x200F) + shown;
}

// Qt sizes a message box for its text and leaves only a little room for its
// title, so a window manager cuts the title of a small box down to "…". A
// spacer as wide as the title bar needs keeps the box wide enough, however
// often Qt sizes it again. The layout is rebuilt when the icon is set, so
// this comes last.
void makeRoomForTitle(QMessageBox &box)
{
    auto *grid = qobject_cast<QGridLayout *>(box.layout());
    if (!grid || box.windowTitle().trimmed().isEmpty())
        return;
    // The title in a bold title-bar font, and about eight line heights for
    // the window icon and up to three buttons with their margins.
    QFont font = QApplication::font("QMdiSubWindowTitleBar");
    font.setBold(true);
    const QFontMetrics metrics(font);
    int wanted = metrics.horizontalAdvance(box.windowTitle()) + 8 * metrics.height();
    wanted = qMin(wanted, RoomFor(&box).width());
    const QMargins margins = grid->contentsMargins() + box.contentsMargins();
    grid->addItem(new QSpacerItem(wanted - margins.left() - margins.right(), 0, QSizePolicy::Fixed, QSizePolicy::Minimum),
                  grid->rowCount(), 0, 1, grid->columnCount());
}

// The dialog's folder box draws its path with the program's right-to-left
// painter, so "/home/user/daftar" would show as "home/user/daftar/"; this
// draws it as the box does, left to right.
class LeftToRightPath : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *combo = qobject_cast<QComboBox *>(watched);
        if (!combo || event->type() != QEvent::Paint)
            return false;
        QStylePainter painter(combo);
        painter.setLayoutDirection(Qt::LeftToRight);
        painter.setPen(combo->palette().color(QPalette::Text));
        QStyleOptionComboBox option;
        option.initFrom(combo);
        option.editable = combo->isEditable();
        option.frame = combo->hasFrame();
        option.iconSize = combo->iconSize();
        option.currentIcon = combo->itemIcon(combo->currentIndex());
        option.subControls = QStyle::SC_All;
        const QRect field = combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo);
        option.currentText = option.fontMetrics.elidedText(combo->currentText(), Qt::ElideMiddle,
                                                           field.width() - option.iconSize.width() - 4);
        painter.drawComplexControl(QStyle::CC_ComboBox, option);
        painter.drawControl(QStyle::CE_ComboBoxLabel, option);
        return true;
    }
};

// Qt's own file dialog, the same on every desktop: in Arabic and right to
// left, yet a path reads left to right ("/home/user/daftar", not
// "home/user/daftar/"), a file's size and date each in its own direction,
// and every caption shows whole.
QString askFile(QWidget *owner, const PromptRequest &request, QFileDialog::AcceptMode mode, QFileDialog::FileMode files)
{
    ScreenFitted<QFileDialog> dialog(owner, request.title, request.defaultText, request.filter);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setFont(ProgramArabicFont());
    dialog.setLayoutDirection(Qt::RightToLeft);
    dialog.setProxyModel(new FileListTextDirection(&dialog));
    dialog.setAcceptMode(mode);
    dialog.setFileMode(files);
    if (files == QFileDialog::Directory)
        dialog.setOption(QFileDialog::ShowDirsOnly);
    // Whoever saves asks before replacing a file, about the very name it writes.
    if (mode == QFileDialog::AcceptSave)
        dialog.setOption(QFileDialog::DontConfirmOverwrite);
    for (const char *name : {"lookInCombo", "fileNameEdit"}) {
        if (auto *path = dialog.findChild<QWidget *>(QLatin1String(name)))
            path->setLayoutDirection(Qt::LeftToRight);
    }
    if (auto *folder = dialog.findChild<QComboBox *>(QStringLiteral("lookInCombo")))
        folder->installEventFilter(new LeftToRightPath(&dialog));
    // "الصور (*.png *.jpg)" would show its patterns' opening "*." beside the
    // Arabic word; the patterns read whole, left to right. The dialog takes
    // the chosen filter by its place in the list, not by this text.
    if (auto *types = dialog.findChild<QComboBox *>(QStringLiteral("fileTypeCombo"))) {
        static const QRegularExpression patterns(QStringLiteral("^(.*\\S)\\s*(\\([^()]*\\))$"));
        for (int i = 0; i < types->count(); ++i) {
            const QRegularExpressionMatch match = patterns.match(types->itemText(i));
            if (match.hasMatch())
                types->setItemText(i, match.captured(1) + QLatin1Char(' ') + LeftToRightIsolated(match.captured(2)));
        }
    }
    ShowButtonCaptionsWhole(&dialog);
    // Qt sizes the list's columns for English texts and leaves the rest of
    // the width empty: the size, type and date take what their titles and
    // entries need, and the name all that is left.
    QHeaderView *columns = nullptr;
    if (auto *list = dialog.findChild<QTreeView *>(QStringLiteral("treeView"))) {
        columns = list->header();
        columns->setSectionResizeMode(QHeaderView::ResizeToContents);
        columns->setSectionResizeMode(0, QHeaderView::Stretch);
    }
    // Qt asks room for thirty lines of the list, taller than many screens;
    // two thirds of the screen's height shows plenty of them, and half its
    // width the list's columns whole.
    const QSize room = RoomFor(&dialog, owner);
    const QSize hint = dialog.sizeHint();
    dialog.resize(QSize(qMax(hint.width(), room.width() / 2), qMin(hint.height(), room.height() * 2 / 3)).boundedTo(room));
    const bool chosen = dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty();
    // Qt saves the columns' state for the next file dialog, of any Qt
    // program: it takes their widths, left for the user to change.
    if (columns)
        columns->setSectionResizeMode(QHeaderView::Interactive);
    return chosen ? dialog.selectedFiles().constFirst() : QString();
}

class DialogBackend : public PromptBackend
{
public:
    PromptAnswer ask(QWidget *owner, const PromptRequest &request) override
    {
        switch (request.kind) {
        case PromptRequest::Message: return message(owner, request);
        case PromptRequest::Input: return input(owner, request);
        case PromptRequest::OpenFile: return openFile(owner, request);
        case PromptRequest::Folder: return folder(owner, request);
        case PromptRequest::SaveFile: return saveFile(owner, request);
        }
        return {};
    }

private:
    PromptAnswer message(QWidget *owner, const PromptRequest &request)
    {
        ScreenFitted<QMessageBox> box(owner);
        box.setLayoutDirection(Qt::RightToLeft);
        box.setFont(ProgramArabicFont());
        // The window system writes the program's name over an empty title.
        box.setWindowTitle(request.title.isEmpty() ? QStringLiteral(" ") : request.title);
        // A name typed by a user is shown as typed, never as markup.
        box.setTextFormat(Qt::PlainText);
        box.setText(shownPrompt(request.prompt));
        box.setIcon(iconOf(request.icon));
        if (auto *label = box.findChild<QLabel *>(QStringLiteral("qt_msgbox_label")))
            label->setAlignment(Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter);
        QHash<QAbstractButton *, int> ids;
        const auto defs = buttonsOf(request.buttons);
        for (const ButtonDef &def : defs) {
            QPushButton *button = box.addButton(Prompts::buttonCaption(def.id), def.role);
            ids.insert(button, def.id);
        }
        box.setDefaultButton(static_cast<QPushButton *>(ids.key(defs.first().id)));
        if (defs.size() == 1)
            box.setEscapeButton(ids.key(defs.first().id));
        makeRoomForTitle(box);
        box.exec();
        const int id = ids.value(box.clickedButton(), defs.last().id);
        return {id, {}};
    }

    PromptAnswer input(QWidget *owner, const PromptRequest &request)
    {
        ScreenFitted<QInputDialog> dialog(owner);
        dialog.setLayoutDirection(Qt::RightToLeft);
        dialog.setFont(ProgramArabicFont());
        dialog.setWindowTitle(request.title);
        dialog.setLabelText(request.prompt);
        // A long question wraps rather than widening the box past the screen.
        if (auto *label = dialog.findChild<QLabel *>())
            label->setWordWrap(true);
        dialog.setTextValue(request.defaultText);
        dialog.setOkButtonText(Prompts::buttonCaption(vbOK));
        dialog.setCancelButtonText(Prompts::buttonCaption(vbCancel));
        ShowButtonCaptionsWhole(&dialog);
        if (dialog.exec() != QDialog::Accepted)
            return {vbCancel, {}};
        return {vbOK, dialog.textValue()};
    }

    PromptAnswer openFile(QWidget *owner, const PromptRequest &request)
    {
        const QString file = askFile(owner, request, QFileDialog::AcceptOpen, QFileDialog::ExistingFile);
        return {file.isEmpty() ? vbCancel : vbOK, file};
    }

    PromptAnswer saveFile(QWidget *owner, const PromptRequest &request)
    {
        const QString file = askFile(owner, request, QFileDialog::AcceptSave, QFileDialog::AnyFile);
        return {file.isEmpty() ? vbCancel : vbOK, file};
    }

    PromptAnswer folder(QWidget *owner, const PromptRequest &request)
    {
        const QString dir = askFile(owner, request, QFileDialog::AcceptOpen, QFileDialog::Directory);
        return {dir.isEmpty() ? vbCancel : vbOK, dir};
    }
};

} // namespace

void InstallDialogPrompts()
{
    static DialogBackend backend;
    Prompts::setDialogBackend(&backend);
}
