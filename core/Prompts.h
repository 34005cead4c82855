#pragma once

#include <QString>

class QWidget;

// Button sets, icons and answers of a message box, by the values callers
// are used to passing.
enum MsgBoxButtons { vbOKOnly = 0, vbOKCancel = 1, vbAbortRetryIgnore = 2, vbYesNoCancel = 3, vbYesNo = 4, vbRetryCancel = 5 };
enum MsgBoxIcon { vbNoIcon = 0, vbCritical = 16, vbQuestion = 32, vbExclamation = 48, vbInformation = 64 };
enum MsgBoxResult { vbOK = 1, vbCancel = 2, vbAbort = 3, vbRetry = 4, vbIgnore = 5, vbYes = 6, vbNo = 7 };

// What the program asks the user, in one form for every kind of box.
struct PromptRequest
{
    enum Kind { Message, Input, OpenFile, Folder, SaveFile };
    Kind kind = Message;
    QString prompt;
    QString title;
    int buttons = vbOKOnly;
    int icon = vbNoIcon;
    QString defaultText;   // input box text, or the folder/file to start from
    QString filter;        // file dialogs: e.g. "PDF (*.pdf)"
    bool plain = false;    // messages: the bare OK box without a title
};

struct PromptAnswer
{
    int button = vbOK;     // message boxes; vbCancel for a cancelled dialog
    QString text;          // input text, file or folder chosen
};

// Every message box, question, input box, file dialog and folder browser of
// the program passes through here; tests install a backend that answers.
class PromptBackend
{
public:
    virtual ~PromptBackend() = default;
    virtual PromptAnswer ask(QWidget *owner, const PromptRequest &request) = 0;
};

namespace Prompts {

// The backend tests install; nullptr puts the dialogs back.
void setBackend(PromptBackend *backend);
// The real dialogs, installed once by the program (widgets/DialogPrompts).
void setDialogBackend(PromptBackend *backend);
PromptBackend *backend();

// Text given and answers received, as the dialogs show them.
QString buttonCaption(int id);

// A cancelled input box gives empty text and *accepted false.
QString inputBox(QWidget *owner, const QString &prompt, const QString &title,
                 const QString &defaultText = {}, bool *accepted = nullptr);
// Empty when cancelled.
QString openFile(QWidget *owner, const QString &startAt = {}, const QString &filter = {});
QString chooseFolder(QWidget *owner, const QString &title, const QString &startAt = {});
// The file to write, empty when cancelled. The dialog does not ask about
// an existing file: the caller asks, once it knows the name it will write.
QString saveFile(QWidget *owner, const QString &title, const QString &startAt = {}, const QString &filter = {});

} // namespace Prompts

// The Arabic message box: right-aligned, right-to-left, Arabic button
// captions; returns the MsgBoxResult of the button pressed.
int ArabicMsgBox(QWidget *owner, const QString &prompt, const QString &title,
                 int buttons = vbOKOnly, int icon = vbNoIcon);

// A bare OK message without a title. It reads right to left like every
// other box: its text is Arabic.
void PlainMsgBox(const QString &prompt, QWidget *owner = nullptr);

// A message with the program title as its title, as most messages are.
int MsgBox(const QString &prompt, int buttons = vbOKOnly, int icon = vbNoIcon, QWidget *owner = nullptr);
