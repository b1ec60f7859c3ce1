#pragma once

#include "platform/dialog_port.h"

#include <QList>
#include <QStringList>

// A scripted stand-in for the program's dialogs: records what was asked and
// shown, and answers questions from a list (yes when the list runs out).
class FakeDialogPort : public DialogPort
{
public:
    QList<int> answers;
    QStringList asked;
    QList<int> progress;
    bool progressOpen = false;
    QString progressText;

    int PokazKomunikat(const QString &tekst, quint16, Wlasciciel, int) override
    {
        asked.append(tekst);
        return answers.isEmpty() ? OdpowiedzTak : answers.takeFirst();
    }
    void pokazPostep(bool, const QString &tekst, bool) override
    {
        progressOpen = true;
        progressText = tekst;
    }
    void ustawPostep(int procent) override { progress.append(procent); }
    void zamknijPostep() override { progressOpen = false; }
};
