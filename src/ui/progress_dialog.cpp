/*
 * The progress dialog reuses T_frmModalne with no owner. It hides the input line, turns the text
 * into one left-aligned row and adds a styled bar beneath it. Each UstawPostep call resets the
 * buttons, the bar's range and value, and the text.
 */
#include "ui/progress_dialog.h"

#include "platform/dialog_port.h"

#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>

TfrmOknoModalneProgress::TfrmOknoModalneProgress(const TfrmPictures &obrazki, StanAplikacji &stan)
    : T_frmModalne(obrazki, stan, nullptr)
    , pbProgress(new QProgressBar(this))
{
    edEnter->hide();
    lTresc->setGeometry(18, 15, 420, 30);
    lTresc->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    pbProgress->setGeometry(18, 50, 346, 17);
    pbProgress->setTextVisible(false);
    pbProgress->setStyleSheet(QStringLiteral(
        "QProgressBar { background: #87CEEB; border: 1px solid #2A5DB0; border-radius: 3px; }"
        "QProgressBar::chunk { background: #1F4FC0; }"));
}

void TfrmOknoModalneProgress::UstawPostep(bool zAnulowaniem, const QString &tekst, bool biegnacy)
{
    // A set of 0 hides every button.
    UlozPrzyciski(zAnulowaniem ? Przyciski::Anuluj : 0);
    // A range of 0 to 0 makes QProgressBar show a busy indicator instead of a value.
    pbProgress->setRange(0, biegnacy ? 0 : 100);
    pbProgress->setValue(0);
    lTresc->setText(tekst);
}
