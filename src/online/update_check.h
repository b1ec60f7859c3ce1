#pragma once

#include "online/service_query.h"
#include "online/update_context.h"

#include <functional>
#include <memory>

class DialogPort;
class HttpsClient;
class HttpsTransfer;
class OknaAktualizacjiPort;

// What the options dialog's check-now button calls.
class SprawdzanieAktualizacjiPort
{
public:
    virtual ~SprawdzanieAktualizacjiPort() = default;
    virtual void SprawdzAktualizacje() = 0;
};

// The update check: asks the service without waiting for it, and when the
// answer comes (while the program goes on) offers a newer version, stores
// the start-up page address, and after an installed update ends the
// program. Every failure to reach the service is silent; a placeholder
// service (one the installation left unset) is never asked.
class SprawdzanieAktualizacji : public SprawdzanieAktualizacjiPort
{
public:
    // What the check asks of the running program; read when needed, so that
    // an option changed while the query runs counts.
    struct Program
    {
        std::function<DaneZapytania()> daneZapytania;
        std::function<bool()> czyAktu;
        std::function<void(const QString &linkTarget)> zapiszLinkTarget;
        // The update is installed: the program ends and starts the new one.
        std::function<void()> zakonczPoAktualizacji;
    };

    SprawdzanieAktualizacji(KontekstAktualizacji kontekst, Program program, DialogPort &dialogi,
                            OknaAktualizacjiPort &okna);
    ~SprawdzanieAktualizacji() override;

    // Starts a check; while one runs, another request is not needed and is
    // dropped.
    void SprawdzAktualizacje() override;
    bool trwa() const { return m_zapytanie != nullptr; }

private:
    void ObsluzOdpowiedz(bool odebrano, const QString &odpowiedz);

    KontekstAktualizacji m_kontekst;
    Program m_program;
    DialogPort &m_dialogi;
    OknaAktualizacjiPort &m_okna;
    std::unique_ptr<HttpsClient> m_klient;
    std::unique_ptr<HttpsTransfer> m_zapytanie;
};
