#include "app/updates.h"

#include "content/code_tables.h"
#include "online/service_settings.h"
#include "session/app_state.h"

#include <QCoreApplication>
#include <QFileInfo>

AktualizacjeProgramu::AktualizacjeProgramu(StanAplikacji &stan, const TfrmPictures &obrazki, DialogPort &dialogi,
                                           const QString &plikProgramu)
    : m_stan(stan)
    , m_plikProgramu(plikProgramu)
    , m_okna(obrazki, stan)
    , m_sprawdzanie(KontekstAktualizacji::zUstawien(
                        WczytajUstawieniaSerwisu(QFileInfo(plikProgramu).absolutePath() + u'/'), plikProgramu),
                    SprawdzanieAktualizacji::Program{
                        [this] {
                            return DaneZapytania{m_stan.wersjaProgramu, kodEdycji(m_stan.nrEdycji),
                                                 m_stan.kodyOdbiorcow.kodRtei(), m_stan.kodyOdbiorcow.kodRtus()};
                        },
                        [this] { return m_stan.opcje.czyAktu; },
                        [this](const QString &link) { m_stan.linkTarget = link; },
                        [this] {
                            m_ponownyStart = true;
                            QCoreApplication::exit(0);
                        },
                    },
                    dialogi, m_okna)
{
}

void AktualizacjeProgramu::poStarcie()
{
    if (m_stan.opcje.czyAktu)
        m_sprawdzanie.SprawdzAktualizacje();
}
