#pragma once

#include "online/shown_messages.h"
#include "platform/https_client.h"

#include <QString>

#include <functional>
#include <memory>

// The message check: asks the service for the current message number
// without waiting for it, and when the answer names a message the user has
// not opened, reports its number. No answer, or one without a usable
// number, reports nothing: the service's silence is never the user's
// problem.
class SprawdzanieWiadomosci
{
public:
    SprawdzanieWiadomosci(HttpsSettings polaczenie, PlikiPokazanych pliki,
                          std::function<void(int nrWiadomosci)> nowaWiadomosc);
    ~SprawdzanieWiadomosci();

    // Sends the query to `adres`; while one runs, another is dropped, and a
    // placeholder service is not asked at all.
    void SprawdzWiadomosci(const QString &adres);
    bool trwa() const { return m_zapytanie != nullptr; }

private:
    void ObsluzOdpowiedz(bool odebrano, const QString &odpowiedz);

    HttpsSettings m_polaczenie;
    PlikiPokazanych m_pliki;
    std::function<void(int)> m_nowaWiadomosc;
    std::unique_ptr<HttpsClient> m_klient;
    std::unique_ptr<HttpsTransfer> m_zapytanie;
};
