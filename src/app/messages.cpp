#include "app/messages.h"

#include "content/audience_codes.h"
#include "content/code_tables.h"
#include "desk/desk_window.h"
#include "online/message_reply.h"
#include "online/update_context.h"
#include "session/app_state.h"
#include "session/folders.h"
#include "platform/placeholder_host.h"

#include <QFileInfo>

namespace {

// As the update check: the first secure connection waits until the desk
// has been drawn.
constexpr int kOpoznienieSprawdzenia = 1000;

// The program's folder only for a self-contained installation: a system
// copy (whose bin/ root may well write) keeps nothing beside its program.
PlikiPokazanych plikiPokazanych(const QString &plikProgramu, const QString &folderProfilu)
{
    const QString folder = QFileInfo(plikProgramu).absolutePath();
    return {aktualizujeSieWMiejscu(folder) ? folder + u'/' : folderProfilu, folderProfilu};
}

} // namespace

WiadomosciProgramu::WiadomosciProgramu(StanAplikacji &stan, const UstawieniaSerwisu &ustawienia,
                                       const QString &plikProgramu)
    : m_stan(stan)
    , m_ustawienia(ustawienia)
    , m_pliki{plikiPokazanych(plikProgramu, stan.folderProfili)}
    , m_sprawdzanie(KontekstAktualizacji::zUstawien(ustawienia, plikProgramu).polaczenie, m_pliki,
                    [this](int nrWiadomosci) {
                        m_stan.nowaWiadomosc = true;
                        m_stan.nrWiadomosci = nrWiadomosci;
                        if (m_biurko)
                            m_biurko->pokazWiadomosc(true);
                    })
{
    m_start.setSingleShot(true);
    m_start.setInterval(kOpoznienieSprawdzenia);
    QObject::connect(&m_start, &QTimer::timeout, &m_start, [this] {
        // The query is the one the service knows: it carries the first
        // audience codes, whatever the installation's are.
        const KodyOdbiorcow pierwsze;
        m_sprawdzanie.SprawdzWiadomosci(adresZapytaniaWiadomosci(
            m_ustawienia.adresSerwisu, kodEdycji(m_stan.nrEdycji), pierwsze.kodRtei(), pierwsze.kodRtus()));
    });
}

void WiadomosciProgramu::poStarcie(TfrmBiurko *biurko)
{
    m_biurko = biurko;
    m_start.start();
}

QUrl WiadomosciProgramu::OtworzWiadomosc()
{
    // Where neither file can be written the page opens all the same; the
    // badge may then show the message again at the next start.
    ZapiszWiadomoscPokazana(m_pliki, m_stan.nrWiadomosci);
    const QUrl strona(adresStronyWiadomosci(m_ustawienia.adresStrony, kodEdycji(m_stan.nrEdycji),
                                            m_stan.kodyOdbiorcow.kodRtei(), m_stan.kodyOdbiorcow.kodRtus()));
    return isPlaceholderHost(strona) ? QUrl() : strona;
}
