/*
 * Fills the colour and picture drop-down lists of the system options dialog and handles their
 * choices. The colour list shows painted swatches plus a last entry that opens a free colour
 * picker, and the picture list shows small images of each file. m_kolory is built at the first
 * opening and grows by one kKolorInny entry for each unknown colour. pokazListy copies the
 * editor's state onto both drop buttons after every change.
 */
#include "desk/system_options_dialog.h"

#include "session/app_state.h"
#include "session/bgr_colour.h"
#include "session/settings_edit.h"
#include "ui/colour_picker.h"
#include "ui/drop_list.h"
#include "ui/skrim_button.h"

#include <QImageReader>
#include <QLabel>
#include <QPainter>

#include <algorithm>

namespace {

const QColor kListaDostepna(0x28, 0x1A, 0xBF);    // 12523816 as 0x00BBGGRR
const QColor kListaNiedostepna(0xA4, 0x9D, 0xE5); // 15048356 as 0x00BBGGRR
const QSize kProbka(26, 14);
const QSize kMiniatura(36, 18);

QPixmap probkaKoloru(int bgr)
{
    QPixmap probka(kProbka);
    probka.fill(kolorBGR(bgr));
    QPainter painter(&probka);
    painter.setPen(QColor(0x6E, 0x3F, 0x1C));
    // The rectangle is shrunk by one pixel so the 1-pixel outline stays inside the 26 × 14 swatch.
    painter.drawRect(probka.rect().adjusted(0, 0, -1, -1));
    return probka;
}

// A small picture of a backdrop for its line; reading only as much of the
// file as the small size needs.
QPixmap miniatura(const QString &plik)
{
    QImageReader czytnik(plik);
    const QSize rozmiar = czytnik.size();
    // For a 640 × 480 file the scaled size is 36 × 27, so only that much is decoded; the copy then
    // keeps the top-left 36 × 18.
    if (rozmiar.isValid())
        czytnik.setScaledSize(rozmiar.scaled(kMiniatura, Qt::KeepAspectRatioByExpanding));
    const QImage obraz = czytnik.read();
    // A missing or unreadable file gives a null pixmap for its line.
    if (obraz.isNull())
        return {};
    return QPixmap::fromImage(obraz.copy(QRect(QPoint(0, 0), kMiniatura)));
}

} // namespace

void TfrmOpcjeOgolnosystemowe::rozwinKolory()
{
    // The top byte is masked off so the colour compares with the list's 24-bit values.
    const int bgr = m_edycja.kopia().koldrap & 0xFFFFFF;
    // If the copy's colour is not a standard one, it is added as a kKolorInny entry so that it can
    // show as selected.
    if (m_kolory.isEmpty()) {
        m_kolory = koloryStandardowe();
        const bool standardowy = std::any_of(m_kolory.cbegin(), m_kolory.cend(),
                                             [bgr](const KolorListy &k) { return k.bgr == bgr; });
        if (!standardowy)
            m_kolory.append({kKolorInny.toString(), bgr});
    }
    QList<ListaRozwijana::Pozycja> pozycje;
    int wybrana = 0;
    for (const KolorListy &k : m_kolory) {
        if (k.bgr == bgr)
            wybrana = int(pozycje.size());
        pozycje.append({probkaKoloru(k.bgr), k.nazwa});
    }
    // This entry's index equals m_kolory.size(), and wybranoKolor takes that index as the request
    // for the free colour picker.
    pozycje.append({QPixmap(), kKolorDowolny.toString()});
    edColor->rozwin(cbDraperiaMonoKolor, pozycje, wybrana);
}

void TfrmOpcjeOgolnosystemowe::wybranoKolor(int indeks)
{
    if (indeks < m_kolory.size()) {
        m_edycja.wybierzKolor(m_kolory[indeks].bgr);
    } else {
        const std::optional<QColor> kolor =
            wybierzDowolnyKolor(m_obrazki, m_stan, kolorBGR(m_edycja.kopia().koldrap), this);
        // Cancelling the picker leaves the copy and the list unchanged.
        if (!kolor)
            return;
        // This packs the colour back into BGR order: red 0x12, green 0x34 and blue 0x56 give
        // 0x563412.
        const int bgr = kolor->red() | (kolor->green() << 8) | (kolor->blue() << 16);
        const bool znany = std::any_of(m_kolory.cbegin(), m_kolory.cend(),
                                       [bgr](const KolorListy &k) { return k.bgr == bgr; });
        if (!znany)
            m_kolory.append({kKolorInny.toString(), bgr});
        m_edycja.wybierzKolor(bgr);
    }
    pokazKopie();
}

void TfrmOpcjeOgolnosystemowe::rozwinDraperie()
{
    const ListaDraperii &lista = m_edycja.draperie();
    if (lista.nazwy.isEmpty())
        return;
    QList<ListaRozwijana::Pozycja> pozycje;
    for (const QString &nazwa : lista.nazwy)
        pozycje.append({miniatura(m_stan.folderDraperii + plikDraperii(nazwa)), nazwa});
    cbListaPlikow->rozwin(cbDraperiaProducenta, pozycje, m_edycja.wybranaDraperia());
}

void TfrmOpcjeOgolnosystemowe::pokazListy()
{
    const TOpcjeSystemowe &kopia = m_edycja.kopia();
    const bool kolory = m_edycja.listaKolorowDostepna();
    cbDraperiaMonoKolor->setEnabledState(kolory);
    QPalette paleta = panelKolor->palette();
    // When the list is unavailable, the swatch shows the colour lightened to 160 percent.
    paleta.setColor(QPalette::Window, kolory ? kolorBGR(kopia.koldrap) : kolorBGR(kopia.koldrap).lighter(160));
    panelKolor->setPalette(paleta);

    const bool draperie = m_edycja.listaDraperiiDostepna();
    cbDraperiaProducenta->setEnabledState(draperie);
    // value() gives an empty name when the index is out of range, so an empty list leaves the
    // button blank.
    const QString nazwa = m_edycja.draperie().nazwy.value(m_edycja.wybranaDraperia());
    lblCbDraperiaProducenta->setText(
        lblCbDraperiaProducenta->fontMetrics().elidedText(nazwa, Qt::ElideRight, lblCbDraperiaProducenta->width()));
    paleta = lblCbDraperiaProducenta->palette();
    paleta.setColor(QPalette::WindowText, draperie ? kListaDostepna : kListaNiedostepna);
    lblCbDraperiaProducenta->setPalette(paleta);
}
