#pragma once

#include <QProcess>
#include <QString>

// Makes a file or folder unchangeable even for root (chattr +i), for tests
// of books that cannot be written; undone when it goes away. ok() is false
// where the file system or the user cannot do it: such tests skip.
class Immutable
{
public:
    explicit Immutable(const QString &path) : m_path(path)
    {
        m_ok = QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("+i"), m_path}) == 0;
    }
    ~Immutable()
    {
        if (m_ok)
            QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("-i"), m_path});
    }
    Immutable(const Immutable &) = delete;
    Immutable &operator=(const Immutable &) = delete;

    bool ok() const { return m_ok; }

private:
    QString m_path;
    bool m_ok = false;
};
