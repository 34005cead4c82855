#pragma once

#include "Prompts.h"

#include <QList>
#include <QStringList>

#include <functional>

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
    // The next box runs `meanwhile` while it is up (what another window or
    // copy does before the user answers), then takes `button`.
    void answerAfter(int button, std::function<void()> meanwhile);

    PromptAnswer ask(QWidget *owner, const PromptRequest &request) override;

    QList<PromptRequest> asked;
    QStringList unexpected;
    int pending() const { return int(m_answers.size()); }

    QStringList messages() const;                  // the prompts of every message box, in order
    void clear() { asked.clear(); unexpected.clear(); m_answers.clear(); m_meanwhile.clear(); }

private:
    QList<PromptAnswer> m_answers;
    QList<std::function<void()>> m_meanwhile;   // one per answer, most of them empty
};
