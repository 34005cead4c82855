#include "ScriptedPrompts.h"

#include "QtTranslations.h"

#include <QCoreApplication>

ScriptedPrompts::ScriptedPrompts()
{
    Prompts::setBackend(this);
}

ScriptedPrompts::~ScriptedPrompts()
{
    if (Prompts::backend() == this)
        Prompts::setBackend(nullptr);
}

void ScriptedPrompts::answer(int button)
{
    m_answers.append(PromptAnswer{button, {}});
    m_meanwhile.append(std::function<void()>());
}

void ScriptedPrompts::answerText(const QString &text)
{
    m_answers.append(PromptAnswer{vbOK, text});
    m_meanwhile.append(std::function<void()>());
}

void ScriptedPrompts::answerFile(const QString &path)
{
    m_answers.append(PromptAnswer{vbOK, path});
    m_meanwhile.append(std::function<void()>());
}

void ScriptedPrompts::cancelNext()
{
    m_answers.append(PromptAnswer{vbCancel, {}});
    m_meanwhile.append(std::function<void()>());
}

void ScriptedPrompts::answerAfter(int button, std::function<void()> meanwhile)
{
    m_answers.append(PromptAnswer{button, {}});
    m_meanwhile.append(std::move(meanwhile));
}

PromptAnswer ScriptedPrompts::ask(QWidget *, const PromptRequest &request)
{
    asked.append(request);
    const bool plainMessage = request.kind == PromptRequest::Message && request.buttons == vbOKOnly;
    if (plainMessage)
        return {vbOK, {}};
    if (m_answers.isEmpty()) {
        unexpected.append(request.prompt.isEmpty() ? QStringLiteral("(dialog %1)").arg(request.kind) : request.prompt);
        return {vbCancel, {}};
    }
    if (const std::function<void()> meanwhile = m_meanwhile.takeFirst())
        meanwhile();
    return m_answers.takeFirst();
}

QStringList ScriptedPrompts::messages() const
{
    QStringList out;
    for (const PromptRequest &request : asked) {
        if (request.kind == PromptRequest::Message)
            out.append(request.prompt);
    }
    return out;
}

namespace {

// Windows under test read Qt's own texts in Arabic, as the program does.
void loadQtTexts()
{
    LoadQtArabicTranslations();
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(loadQtTexts)
