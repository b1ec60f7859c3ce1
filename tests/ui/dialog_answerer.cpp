#include "dialog_answerer.h"

#include "ui/modal_dialog.h"
#include "ui/skrim_button.h"

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QTimer>

DialogAnswerer::DialogAnswerer(QList<int> answers)
    : m_answers(std::move(answers))
{
    QTimer::singleShot(0, &m_polls, [this] { poll(); });
}

DialogAnswerer::~DialogAnswerer()
{
    m_active = false;
    QApplication::processEvents();
}

void DialogAnswerer::poll()
{
    if (!m_active)
        return;
    auto *dialog = qobject_cast<T_frmModalne *>(QApplication::activeModalWidget());
    if (dialog && dialog->isVisible() && !m_answers.isEmpty()) {
        m_texts.append(dialog->lTresc->text());
        TSkrimButton *const buttons[] = {dialog->bTak, dialog->bNie, dialog->bOk, dialog->bAnuluj};
        QTest::mouseClick(buttons[m_answers.takeFirst()], Qt::LeftButton);
    }
    QTimer::singleShot(5, &m_polls, [this] { poll(); });
}
