/*
 * Polls every few milliseconds for the program's modal dialog, records its text, and clicks the
 * button the next answer names: 0 to 3 pick bTak, bNie, bOk and bAnuluj. The timers belong to
 * m_polls.
 */
#include "dialog_answerer.h"

#include "ui/modal_dialog.h"
#include "ui/skrim_button.h"

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

DialogAnswerer::DialogAnswerer(QList<int> answers)
    : m_answers(std::move(answers))
{
    QTimer::singleShot(0, &m_polls, [this] { poll(); });
}

DialogAnswerer::~DialogAnswerer()
{
    // A poll already due runs during this call and returns at once.
    m_active = false;
    QApplication::processEvents();
}

void DialogAnswerer::poll()
{
    if (!m_active)
        return;
    auto *dialog = qobject_cast<T_frmModalne *>(QApplication::activeModalWidget());
    if (dialog && dialog->isVisible()) {
        m_texts.append(dialog->lTresc->text());
        TSkrimButton *const buttons[] = {dialog->bTak, dialog->bNie, dialog->bOk, dialog->bAnuluj};
        if (!m_answers.isEmpty()) {
            QTest::mouseClick(buttons[m_answers.takeFirst()], Qt::LeftButton);
        } else {
            // Left open, the dialog would hold the test until its time-out.
            ADD_FAILURE() << "no answer was given for the dialog: " << qPrintable(m_texts.last());
            dialog->reject();
        }
    }
    QTimer::singleShot(5, &m_polls, [this] { poll(); });
}
