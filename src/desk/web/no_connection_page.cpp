/*
 * Builds the whole replacement page as one HTML string: the kind of address picks the heading and
 * the explanation, a retry link is added only for an address that is not a local file, and the
 * three pieces are filled into one template that carries its own style sheet.
 */
#include "desk/web/no_connection_page.h"

QString stronaBrakuPolaczenia(const QUrl &adres)
{
    // A local file that failed to load is missing from the installation, so trying it again cannot
    // help; any other address is treated as a lost connection.
    const bool lokalna = adres.isLocalFile();
    const QString naglowek = lokalna ? QStringLiteral("Nie ma tej strony") : QStringLiteral("Brak połączenia");
    const QString wyjasnienie =
        lokalna ? QStringLiteral("Tej strony nie ma w katalogu programu. Być może instalacja jest niepełna: "
                                 "zainstaluj program ponownie.")
                : QStringLiteral("Nie udało się połączyć ze stroną. Sprawdź, czy komputer jest połączony "
                                 "z internetem, i spróbuj ponownie za chwilę.");
    // The address is fully encoded and then HTML-escaped, so a quote or an ampersand in it cannot
    // end the href attribute early; for a local file this slot stays empty.
    const QString ponownie =
        lokalna ? QString()
                : QStringLiteral("<p><a class=\"przycisk\" href=\"") + adres.toString(QUrl::FullyEncoded).toHtmlEscaped()
                      + QStringLiteral("\">Spróbuj ponownie</a></p>");
    // The three-string arg fills %1, %2 and %3 in one pass, so a "%" inside the address or the
    // texts is never taken as another placeholder; %1 is used twice, as the title and as the
    // heading.
    return QStringLiteral(
               "<!DOCTYPE html><html lang=\"pl\"><head><meta charset=\"utf-8\"><title>%1</title><style>"
               "html,body{height:100%;margin:0}"
               "body{background:#6B4226;font:15px Verdana,'DejaVu Sans',sans-serif;color:#2B1A0E;"
               "display:flex;align-items:center;justify-content:center}"
               ".kartka{background:#FBF4E4;border:2px solid #4A260C;border-radius:10px;padding:28px 36px;"
               "max-width:460px;box-shadow:0 3px 8px rgba(0,0,0,.4);display:flex;gap:18px;align-items:flex-start}"
               "h1{margin:0 0 12px;font-size:22px;color:#800000}"
               ".znak{flex:none;width:48px;height:48px;border-radius:50%;"
               "background:#FFF0E8;border:2px solid #800000;color:#800000;font:bold 30px/48px Verdana,sans-serif;"
               "text-align:center}"
               "p{margin:0 0 14px;line-height:1.45}"
               ".przycisk{display:inline-block;padding:6px 16px;border-radius:6px;background:#2E1FC1;color:#fff;"
               "text-decoration:none;font-weight:bold}"
               "</style></head><body><div class=\"kartka\"><div class=\"znak\">!</div><div><h1>%1</h1><p>%2</p>%3"
               "</div></div></body></html>")
        .arg(naglowek, wyjasnienie, ponownie);
}
