#pragma once

#include <QString>

#include <functional>
#include <memory>

class HttpsClient;
class HttpsTransfer;

// What the program tells the service about itself.
struct DaneZapytania
{
    QString wer;       // the program's version, "2.0.0.1"
    QString kodEdycji; // "mi"
    QString rtei;      // audience codes, "rteiNone" …
    QString rtus;      // "rtusNone" …
};

// The update query: the service base, "/komunikacja/kd/" and the values in
// a fixed order, none of them encoded (none needs it).
QString adresZapytania(const QString &adresSerwisu, const DaneZapytania &dane);

// Sends the query without waiting for it; `gotowe` is called once, with
// whether a response arrived (its status is not examined) and the trimmed
// reply text. The caller keeps the returned transfer until then; dropping
// it abandons the query without a call.
std::unique_ptr<HttpsTransfer> ZapytajSerwis(HttpsClient &klient, const QString &adres,
                                             std::function<void(bool odebrano, const QString &odpowiedz)> gotowe);
