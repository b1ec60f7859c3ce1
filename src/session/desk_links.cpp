#include "session/desk_links.h"

namespace {

const QString kPrezentacja = QStringLiteral("https://www.kordela.example/prezentacja/");
const QString kProducent = QStringLiteral("https://www.kordela.example/");
const QString kProdukt = QStringLiteral("https://www.kordela.example/miralo2/");

QUrl zZapytaniem(const QString &adres, int nrJezyka, int nrEdycji)
{
    if (nrJezyka != 0 || nrEdycji < 0 || nrEdycji > 2)
        return {};
    QUrl url(adres);
    url.setQuery(QStringLiteral("rodz=kd2"));
    return url;
}

} // namespace

QUrl adresPrezentacji()
{
    return QUrl(kPrezentacja);
}

QUrl adresProducenta(int nrJezyka, int nrEdycji)
{
    return zZapytaniem(kProducent, nrJezyka, nrEdycji);
}

QUrl adresProduktu(int nrJezyka, int nrEdycji)
{
    return zZapytaniem(kProdukt, nrJezyka, nrEdycji);
}
