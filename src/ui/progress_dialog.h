#pragma once

#include "ui/modal_dialog.h"

class QProgressBar;

// The progress window of long steps: the program's dialog with a bar,
// shown without being modal while the caller works.
class TfrmOknoModalneProgress : public T_frmModalne
{
    Q_OBJECT

public:
    TfrmOknoModalneProgress(const TfrmPictures &obrazki, StanAplikacji &stan);

    // Only the cancel button when zAnulowaniem, else none; an endlessly
    // running bar when biegnacy, else a bar from 0 to 100.
    void UstawPostep(bool zAnulowaniem, const QString &tekst, bool biegnacy);

    QProgressBar *pbProgress;
};
