#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

// Answers the program's dialogs that the code under test opens, the way a
// user would: by clicking the button of the answer. Records each text shown;
// a dialog shown after the answers ran out fails the test and is closed.
class DialogAnswerer
{
public:
    explicit DialogAnswerer(QList<int> answers);
    ~DialogAnswerer();

    QStringList shownTexts() const { return m_texts; }

private:
    void poll();

    QList<int> m_answers;
    QStringList m_texts;
    bool m_active = true;
    // Owns the pending polls: none runs after the answerer is gone.
    QObject m_polls;
};
