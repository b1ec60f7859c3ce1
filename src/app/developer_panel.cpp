/*
 * Builds a small developer panel with an input box, two buttons and a read-only output box, and
 * hides it as soon as it is made. "Zakoduj" passes the input text to Zakoduj and shows the result.
 * "Szyfruj opcje" runs SzyfrujOpcje over the exercise folder for every edition code and shows the
 * errors it collects.
 */
#include "app/developer_panel.h"

#include "content/code_tables.h"
#include "platform/cipher.h"
#include "platform/encrypted_ini.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

PanelTesty::PanelTesty(const QString &folderCwiczen, QWidget *rodzic)
    : QWidget(rodzic)
    , Edit1(new QLineEdit(this))
    , Memo1(new QPlainTextEdit(this))
    , bZakoduj(new QPushButton(QStringLiteral("Zakoduj"), this))
    , bSzyfrujOpcje(new QPushButton(QStringLiteral("Szyfruj opcje"), this))
    , m_folderCwiczen(folderCwiczen)
{
    auto *uklad = new QVBoxLayout(this);
    // The widgets are stacked top to bottom in this order, with the output box last.
    for (QWidget *kontrolka : {static_cast<QWidget *>(Edit1), static_cast<QWidget *>(bZakoduj),
                               static_cast<QWidget *>(bSzyfrujOpcje), static_cast<QWidget *>(Memo1)})
        uklad->addWidget(kontrolka);
    Memo1->setReadOnly(true);
    connect(bZakoduj, &QPushButton::clicked, this, &PanelTesty::ZakodujClick);
    connect(bSzyfrujOpcje, &QPushButton::clicked, this, &PanelTesty::SzyfrujOpcjeClick);
    hide();
}

void PanelTesty::ZakodujClick()
{
    Memo1->clear();
    Memo1->appendPlainText(Zakoduj(Edit1->text()));
}

void PanelTesty::SzyfrujOpcjeClick()
{
    QStringList kody;
    // One code is added for each entry of kKodyEdycji, taken by index through kodEdycji.
    for (std::size_t i = 0; i < kKodyEdycji.size(); ++i)
        kody.append(kodEdycji(int(i)));
    QStringList bledy;
    SzyfrujOpcje(m_folderCwiczen, kody, bledy);
    Memo1->clear();
    // Only the errors are listed, so an empty output box after a run means SzyfrujOpcje reported
    // no errors.
    for (const QString &blad : bledy)
        Memo1->appendPlainText(blad);
}
