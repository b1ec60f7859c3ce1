/*
 * Builds the dialog's rows of marks and fits their widths. Each row pairs a WierszWyboru with
 * functions stored in m_wiersze: wybrany reads the editor's copy, akcja changes it through
 * EdycjaUstawien, and the optional dostepny says whether the row can be used. A click runs akcja
 * and then pokazKopie redraws every row from the copy. Round marks (kKolko) serve choices between
 * values, and square marks (kKratka) serve toggles.
 */
#include "desk/system_options_dialog.h"

#include "session/app_state.h"
#include "session/settings_edit.h"
#include "ui/choice_row.h"

#include <QLabel>

#include <algorithm>
#include <utility>

namespace {

const QString kKolko = QStringLiteral("rbWybor");
const QString kKratka = QStringLiteral("cbWybor");

} // namespace

void TfrmOpcjeOgolnosystemowe::dodajWiersz(const QString &znacznik, QPoint miejsce, const QString &tekst,
                                           const QString &nazwa, std::function<bool()> wybrany,
                                           std::function<void()> akcja, std::function<bool()> dostepny)
{
    auto *widok = new WierszWyboru(m_obrazki, znacznik, this);
    widok->ustawTekst(tekst);
    widok->etykieta->setObjectName(nazwa);
    widok->move(miejsce);
    // The lambda copies akcja here, before it is moved into m_wiersze below; swapping the two
    // steps would leave the click with an empty function.
    connect(widok, &WierszWyboru::klikniety, this, [this, akcja] {
        akcja();
        pokazKopie();
    });
    // wiersze holds the same widgets, in the same order, as m_wiersze.
    wiersze.push_back(widok);
    m_wiersze.push_back({widok, std::move(wybrany), std::move(akcja), std::move(dostepny)});
}

void TfrmOpcjeOgolnosystemowe::utworzWiersze()
{
    const TTekstyPanelu &t = m_stan.teksty;
    EdycjaUstawien &e = m_edycja;
    const TOpcjeSystemowe &k = e.kopia();

    // A row of a choice between values of one option of the copy.
    const auto wybor = [&](QPoint miejsce, const QString &tekst, const char16_t *nazwa, auto pole, auto wartosc) {
        // For example, wybor(..., &O::Zegar, 1) makes a row that is marked while k.Zegar == 1 and
        // whose click calls e.ustaw(&O::Zegar, 1).
        dodajWiersz(kKolko, miejsce, tekst, QString::fromUtf16(nazwa), [&k, pole, wartosc] { return k.*pole == wartosc; },
                    [&e, pole, wartosc] { e.ustaw(pole, wartosc); });
    };
    using O = TOpcjeSystemowe;

    wybor(QPoint(28, 75), t.NIE_STOSUJ_DRAPERII, u"lblNieStosujDraperii", &O::typdrap, 0);
    wybor(QPoint(28, 98), t.DRAPERIA_MONO, u"lblDraperiaMonoKolor", &O::typdrap, 1);
    // The typdrap values do not follow row order: the third row sets 4 and the fourth sets 3.
    wybor(QPoint(28, 127), t.DRAPERIA_PRODUCENTA, u"lblDraperiaProducenta", &O::typdrap, 4);
    wybor(QPoint(28, 150), t.DRAPERIA_VELTON, u"lblDraperiaKordeli", &O::typdrap, 3);
    wybor(QPoint(351, 75), t.TAK, u"lblTekstPowitalnyTak", &O::ZawszePowitanie, true);
    wybor(QPoint(419, 75), t.NIE, u"lblTekstPowitalnyNie", &O::ZawszePowitanie, false);
    wybor(QPoint(28, 226), t.AKTUALIZACJA_SPRAWDZAJ, u"lblAktualizacjaSprawdzaj", &O::czyAktu, true);
    wybor(QPoint(28, 251), t.AKTUALIZACJA_NIE_SPRAWDZAJ, u"lblAktualizacjaNieSprawdzaj", &O::czyAktu, false);
    wybor(QPoint(28, 318), t.PELNY, u"lblKomunikatPelny", &O::KomunikatPelnyUproszczony, true);
    wybor(QPoint(28, 344), t.TRYB_UPROSZCZONY, u"lblKomunikatUproszczony", &O::KomunikatPelnyUproszczony, false);
    wybor(QPoint(28, 429), t.STOSUJ_WSPOLNY_POZIOM, u"lblPoziomStosuj", &O::czyZmienicOpcje, true);
    wybor(QPoint(250, 429), t.DOWOLNY, u"lblPoziomDowolny", &O::czyZmienicOpcje, false);
    wybor(QPoint(410, 513), t.TAK, u"lblNieskonczonoscTak", &O::czyNieskonczonosc, true);
    wybor(QPoint(484, 513), t.NIE, u"lblNieskonczonoscNie", &O::czyNieskonczonosc, false);
    wybor(QPoint(28, 562), t.ZEGAR_CYFROWY, u"lblZegarCyfrowy", &O::Zegar, 0);
    wybor(QPoint(127, 562), t.ZEGAR_GRAFICZNY, u"lblZegarGraficzny", &O::Zegar, 1);
    wybor(QPoint(233, 562), t.ZEGAR_BEZ, u"lblBezZegara", &O::Zegar, 2);

    constexpr std::array<int, kLiczbaPoziomow> kMiejscaPoziomow = {27, 108, 192, 278, 395};
    constexpr std::array<const char16_t *, kLiczbaPoziomow> kNazwyPoziomow = {
        u"lblPoziomLatwy", u"lblPoziomSredni", u"lblPoziomTrudny", u"lblPoziomUzytkownika", u"lblPoziomNauka"};
    // The five level rows are marked by opcjaDoZmiany. When poziomyDostepne is false they are all
    // disabled at once, and their marks are cleared.
    for (int poziom = 0; poziom < kLiczbaPoziomow; ++poziom) {
        dodajWiersz(kKolko, QPoint(kMiejscaPoziomow[std::size_t(poziom)], 458), t.NAZWY_POZIOMOW_.value(poziom),
                    QString::fromUtf16(kNazwyPoziomow[std::size_t(poziom)]),
                    [&k, poziom] { return k.opcjaDoZmiany == poziom; }, [&e, poziom] { e.wybierzPoziom(poziom); },
                    [&e] { return e.poziomyDostepne(); });
    }

    dodajWiersz(kKratka, QPoint(149, 318), t.KOMUNIKAT_SLOWNY, QStringLiteral("lblCzytajKomunikat"),
                [&k] { return k.KomunikatCzytaj; }, [&e] { e.przelacz(&O::KomunikatCzytaj); });
    dodajWiersz(kKratka, QPoint(351, 199), t.EFEKTY, QStringLiteral("lblEfekty"), [&k] { return k.Muzyka2; },
                [&e] { e.przelaczEfekty(); });
    constexpr std::array<int, kLiczbaUtworow> kMiejscaUtworow = {350, 394, 432, 470, 510, 553};
    // Tracks are numbered from 1 for captions and names, but they are read at index utwor − 1 of
    // the editor's track string, so track 3 is marked when character 2 is '1'.
    for (int utwor = 1; utwor <= kLiczbaUtworow; ++utwor) {
        dodajWiersz(kKratka, QPoint(kMiejscaUtworow[std::size_t(utwor - 1)], 141), QString::number(utwor),
                    QStringLiteral("lblUtwor%1").arg(utwor),
                    [&e, utwor] { return e.utwory().at(utwor - 1) == u'1'; }, [&e, utwor] { e.przelaczUtwor(utwor); });
    }
}

void TfrmOpcjeOgolnosystemowe::zmiescWiersze()
{
    // A row ends before the next row or control on its line.
    for (WierszWyboru *wiersz : wiersze) {
        int koniec = width() - 16;
        for (const QWidget *inny : findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            // Widgets share a line when their vertical ranges overlap. A row at y 75 with height
            // 20 has bottom() 94, so it meets a widget spanning y 80–90 but not one starting at
            // 95.
            const bool wLinii = inny->y() < wiersz->geometry().bottom() && inny->geometry().bottom() > wiersz->y();
            // Only visible widgets to the right count, not the background. The row stops 4 pixels
            // before the nearest one, or 16 pixels inside the dialog's edge if there is none.
            if (inny != wiersz && inny != pTlo && inny->isVisibleTo(this) && wLinii && inny->x() > wiersz->x())
                koniec = std::min(koniec, inny->x() - 4);
        }
        wiersz->ograniczSzerokosc(koniec - wiersz->x());
    }
}
