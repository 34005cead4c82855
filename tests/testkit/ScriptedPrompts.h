#pragma once

#include "Prompts.h"

#include <QList>
#include <QStringList>

// Answers the program's boxes in tests. Each box is recorded; OK-only
// messages answer themselves, every other box takes the next queued answer,
// and a box nobody queued an answer for is recorded as unexpected (the
// fixture fails the test on it) and answered as cancelled.
class ScriptedPrompts : public PromptBackend
{
public:
    ScriptedPrompts();
    ~ScriptedPrompts() override;

    void answer(int button);                       // a message box
    void answerText(const QString &text);          // an input box
    void answerFile(const QString &path);          // a file dialog or folder browser
    void cancelNext();                             // the next dialog is cancelled

    PromptAnswer ask(QWidget *owner, const PromptRequest &request) override;

    QList<PromptRequest> asked;
    QStringList unexpected;
    int pending() const { return int(m_answers.size()); }

    QStringList messages() const;                  // the prompts of every message box, in order
    void clear() { asked.clear(); unexpected.clear(); m_answers.clear(); }

private:
    QList<PromptAnswer> m_answers;
};
