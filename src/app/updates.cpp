#include "app/updates.h"

#include "content/code_tables.h"
#include "online/restart.h"
#include "platform/dialog_port.h"
#include "session/app_state.h"
#include "session/folders.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <utility>

namespace {

// Making the first secure connection loads the TLS library and reads the
// system's certificates, about a tenth of a start-up: it waits until the
// desk has been drawn.
constexpr int kOpoznienieSprawdzenia = 1000;

KontekstAktualizacji kontekst(const UstawieniaSerwisu &ustawienia, const QString &plikProgramu)
{
    KontekstAktualizacji wynik = KontekstAktualizacji::zUstawien(ustawienia, plikProgramu);
    wynik.wMiejscu = aktualizujeSieWMiejscu(QFileInfo(plikProgramu).absolutePath());
    return wynik;
}

} // namespace

AktualizacjeProgramu::AktualizacjeProgramu(StanAplikacji &stan, const TfrmPictures &obrazki, DialogPort &dialogi,
                                           const QString &plikProgramu)
    : m_stan(stan)
    , m_plikProgramu(plikProgramu)
    , m_ustawienia(WczytajUstawieniaSerwisu(folderInstalacjiProgramu(QFileInfo(plikProgramu).absolutePath())))
    , m_okna(obrazki, stan)
    , m_sprawdzanie(kontekst(m_ustawienia, plikProgramu),
                    SprawdzanieAktualizacji::Program{
                        [this] {
                            return DaneZapytania{m_stan.wersjaProgramu, kodEdycji(m_stan.nrEdycji),
                                                 m_stan.kodyOdbiorcow.kodRtei(), m_stan.kodyOdbiorcow.kodRtus()};
                        },
                        [this] { return m_stan.opcje.czyAktu; },
                        [this](const QString &link) { zapiszLinkTarget(link); },
                        [this, &dialogi] { uruchomNowyProgram(dialogi); },
                    },
                    dialogi, m_okna)
{
    m_startSprawdzania.setSingleShot(true);
    m_startSprawdzania.setInterval(kOpoznienieSprawdzenia);
    QObject::connect(&m_startSprawdzania, &QTimer::timeout, &m_startSprawdzania, [this] {
        if (m_stan.opcje.czyAktu)
            m_sprawdzanie.SprawdzAktualizacje();
    });
}

void AktualizacjeProgramu::poStarcie(std::function<void()> pokazStroneStartowa)
{
    m_pokazStroneStartowa = std::move(pokazStroneStartowa);
    m_startSprawdzania.start();
}

void AktualizacjeProgramu::SprawdzAktualizacje()
{
    if (!m_sprawdzanie.trwa())
        m_pokazStroneStartowa = nullptr;
    m_sprawdzanie.SprawdzAktualizacje();
}

void AktualizacjeProgramu::zapiszLinkTarget(const QString &link)
{
    m_stan.linkTarget = link;
    // Once per run, after the offer: the page is shown when the answer has
    // been dealt with, and not by a program about to restart.
    if (auto pokaz = std::exchange(m_pokazStroneStartowa, nullptr)) {
        QTimer::singleShot(0, &m_startSprawdzania, [this, pokaz] {
            if (!m_konczy)
                pokaz();
        });
    }
}

void AktualizacjeProgramu::uruchomNowyProgram(DialogPort &dialogi)
{
    m_konczy = true;
    // The new program waits for this one's locks, which go as it ends.
    QStringList argumenty = QCoreApplication::arguments();
    argumenty.removeFirst();
    if (!UruchomPonownie(m_plikProgramu, argumenty)) {
        dialogi.PokazKomunikat(QStringLiteral("Aktualizacja jest zainstalowana, ale nie udało się\r\n"
                                              "uruchomić programu ponownie. Uruchom go sam."),
                               Przyciski::Ok, Wlasciciel::Brak, 10);
    }
    QCoreApplication::exit(0);
}

QString AktualizacjeProgramu::stronaRecznejAktualizacji() const
{
    return adresRecznejAktualizacji(m_ustawienia, m_stan.nrEdycji);
}
