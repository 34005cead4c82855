#include "Prompts.h"

#include "ProgramState.h"

namespace {

// Answers nothing: a program that installed no dialogs asks no one.
class SilentBackend : public PromptBackend
{
public:
    PromptAnswer ask(QWidget *, const PromptRequest &) override { return {vbCancel, {}}; }
};

PromptBackend *installed = nullptr;
PromptBackend *dialogs = nullptr;

PromptAnswer ask(QWidget *owner, const PromptRequest &request)
{
    return Prompts::backend()->ask(owner, request);
}

} // namespace

namespace Prompts {

void setBackend(PromptBackend *backend)
{
    installed = backend;
}

void setDialogBackend(PromptBackend *backend)
{
    dialogs = backend;
}

PromptBackend *backend()
{
    static SilentBackend silent;
    if (installed)
        return installed;
    return dialogs ? dialogs : &silent;
}

QString buttonCaption(int id)
{
    switch (id) {
    case vbOK: return QStringLiteral("موافق");
    case vbCancel: return QStringLiteral("إلغاء الأمر");
    case vbAbort: return QStringLiteral("إحباط");
    case vbRetry: return QStringLiteral("إعادة المحاولة");
    case vbIgnore: return QStringLiteral("تجاهل");
    case vbYes: return QStringLiteral("نعم");
    case vbNo: return QStringLiteral("لا");
    default: return {};
    }
}

QString inputBox(QWidget *owner, const QString &prompt, const QString &title, const QString &defaultText, bool *accepted)
{
    PromptRequest request;
    request.kind = PromptRequest::Input;
    request.prompt = prompt;
    request.title = title;
    request.buttons = vbOKCancel;
    request.defaultText = defaultText;
    const PromptAnswer answer = ask(owner, request);
    if (accepted)
        *accepted = answer.button == vbOK;
    return answer.button == vbOK ? answer.text : QString();
}

QString openFile(QWidget *owner, const QString &startAt, const QString &filter)
{
    PromptRequest request;
    request.kind = PromptRequest::OpenFile;
    request.defaultText = startAt;
    request.filter = filter;
    const PromptAnswer answer = ask(owner, request);
    return answer.button == vbOK ? answer.text : QString();
}

QString chooseFolder(QWidget *owner, const QString &title, const QString &startAt)
{
    PromptRequest request;
    request.kind = PromptRequest::Folder;
    request.title = title;
    request.defaultText = startAt;
    const PromptAnswer answer = ask(owner, request);
    return answer.button == vbOK ? answer.text : QString();
}

QString saveFile(QWidget *owner, const QString &title, const QString &startAt, const QString &filter)
{
    PromptRequest request;
    request.kind = PromptRequest::SaveFile;
    request.title = title;
    request.defaultText = startAt;
    request.filter = filter;
    const PromptAnswer answer = ask(owner, request);
    return answer.button == vbOK ? answer.text : QString();
}

} // namespace Prompts

int ArabicMsgBox(QWidget *owner, const QString &prompt, const QString &title, int buttons, int icon)
{
    PromptRequest request;
    request.kind = PromptRequest::Message;
    request.prompt = prompt;
    request.title = title;
    request.buttons = buttons;
    request.icon = icon;
    return ask(owner, request).button;
}

void PlainMsgBox(const QString &prompt, QWidget *owner)
{
    PromptRequest request;
    request.kind = PromptRequest::Message;
    request.prompt = prompt;
    request.plain = true;
    ask(owner, request);
}

int MsgBox(const QString &prompt, int buttons, int icon, QWidget *owner)
{
    return ArabicMsgBox(owner, prompt, Program().ProgramTitle, buttons, icon);
}
