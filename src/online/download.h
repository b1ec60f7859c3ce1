#pragma once

#include <QString>

class HttpsClient;
class OknoAktualizacjiPort;

enum class WynikPobierania { Pobrano, Anulowano, Blad };

// Downloads the address into the file, created or overwritten, in the
// order the bytes come. The bar's maximum is `wielkosc` and its position
// the number of 1024-byte blocks received. Waits in a local event loop, so
// the window keeps painting and its cancel picture works. A body over
// `limit` bytes, a status other than success, a cut-off body, a stall or a
// failed write is a failure; a failed download may leave part of the file.
WynikPobierania PobierzPlik(HttpsClient &klient, const QString &adres, const QString &plik, int wielkosc,
                            qint64 limit, OknoAktualizacjiPort &okno);
