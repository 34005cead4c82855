#pragma once

#include <QString>

#include <functional>

class Connection;
struct ProgramState;

// Checks a typed user name and password against the three user rows and,
// on a match, fixes the current user for the run.
class SignIn
{
public:
    enum Outcome {
        NothingTyped,   // a box was empty: nothing happens
        Refused,        // the wrong-password message was shown
        SignedIn,
    };

    // How a stored password is checked against the typed one; tests count the calls.
    using PasswordCheck = std::function<bool(const QString &stored, const QString &typed)>;

    SignIn(Connection &connection, ProgramState &state, PasswordCheck check = {});

    // Shows the backup-folder warning and the refusal through the message box.
    Outcome attempt(const QString &userName, const QString &password);

private:
    void readBaseCurrency();

    Connection &m_connection;
    ProgramState &m_state;
    PasswordCheck m_check;
};
