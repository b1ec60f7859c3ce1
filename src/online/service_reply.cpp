/*
 * Turns the service's raw reply bytes into text and picks named values out of it. The body is
 * decoded and its line breaks unified, then each wanted name is looked up among the name=value
 * lines.
 */
#include "online/service_reply.h"

#include "platform/text_codec.h"

#include <QRegularExpression>
#include <QStringConverter>
#include <QStringDecoder>
#include <QStringList>

QString tekstOdpowiedzi(const QByteArray &tresc)
{
    QString tekst;
    if (const auto kodowanie = QStringConverter::encodingForData(tresc)) {
        QStringDecoder dekoder(*kodowanie); // drops the mark itself
        tekst = dekoder.decode(tresc);
    } else {
        tekst = decodeWindows1250(tresc);
    }
    static const QRegularExpression konceLinii(QStringLiteral("\r\n|\r|\n"));
    // Every kind of line break becomes "\r\n", so "a\nb\rc" gives "a\r\nb\r\nc".
    return tekst.split(konceLinii).join(QStringLiteral("\r\n")).trimmed();
}

QString wartoscOdpowiedzi(const QString &odpowiedz, const QString &nazwa)
{
    // The reply is also split on "^", so "nr_wersji=2^sha256=ab" gives two lines.
    static const QRegularExpression konceLinii(QStringLiteral("\r\n|\r|\n|\\^"));
    const QStringList linie = odpowiedz.split(konceLinii);
    for (const QString &linia : linie) {
        const qsizetype rownasie = linia.indexOf(u'=');
        // Only the first "=" splits a line, so a value may itself hold "="; a line without one is
        // skipped.
        if (rownasie >= 0 && QStringView(linia).left(rownasie).compare(nazwa, Qt::CaseInsensitive) == 0)
            return linia.mid(rownasie + 1);
    }
    return QString();
}

OdpowiedzSerwisu OdczytajOdpowiedz(const QString &odpowiedz)
{
    const auto wartosc = [&odpowiedz](const char *nazwa) {
        return wartoscOdpowiedzi(odpowiedz, QString::fromLatin1(nazwa));
    };
    return OdpowiedzSerwisu{wartosc("nr_wersji"), wartosc("adres_url"),  wartosc("wielkosc"),
                            wartosc("linkTarget"), wartosc("nr_komunikatu"), wartosc("sha256")};
}
