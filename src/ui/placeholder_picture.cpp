#include "ui/placeholder_picture.h"

#include "content/skin_names.h"

#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QPainter>

namespace {

bool jestPrzyciskiem(SkinGroup grupa)
{
    return grupa == SkinGroup::FourStateButton || grupa == SkinGroup::TwoStateButton
           || grupa == SkinGroup::StatisticsButton || grupa == SkinGroup::DeskPictureButton
           || grupa == SkinGroup::ChoiceButton;
}

// The name after its lower-case kind prefix: "pTak" → "Tak", "bZamknij" → "Zamknij".
QString slowoPrzycisku(const QString &podstawa)
{
    qsizetype i = 0;
    while (i < podstawa.size() && podstawa[i].isLower())
        ++i;
    return i < podstawa.size() ? podstawa.mid(i) : podstawa;
}

} // namespace

QPixmap obrazekZastepczy(const SkinPicture &obrazek)
{
    // A square is no pointer, and a gauge or a cup may simply be missing.
    // Only a button's normal picture: buttons make their other states from it.
    const bool normalny = obrazek.state.isEmpty() || obrazek.state == u"1";
    const bool potrzebny = normalny && (jestPrzyciskiem(obrazek.group) || obrazek.group == SkinGroup::Dialog);
    if (!potrzebny || obrazek.size.isEmpty())
        return {};
    QPixmap obraz(obrazek.size);
    obraz.fill(Qt::transparent);
    QPainter malarz(&obraz);
    malarz.setRenderHint(QPainter::Antialiasing);
    const QRectF pole = QRectF(obraz.rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    malarz.setPen(QColor(0x5A, 0x3E, 0x22));
    if (obrazek.group == SkinGroup::Dialog) {
        malarz.setBrush(QColor(0xF3, 0xEA, 0xD6));
        malarz.drawRect(pole);
        return obraz;
    }
    malarz.setBrush(QColor(0xEF, 0xE2, 0xC4));
    malarz.drawRoundedRect(pole, 6, 6);
    const QString slowo = slowoPrzycisku(obrazek.base);
    QFont czcionka(QStringLiteral("DejaVu Sans"));
    czcionka.setBold(true);
    czcionka.setPixelSize(qMax(8, qMin(obrazek.size.height() / 2, 16)));
    // Shrink the word until it fits its button.
    while (czcionka.pixelSize() > 7 && QFontMetrics(czcionka).horizontalAdvance(slowo) > obrazek.size.width() - 6)
        czcionka.setPixelSize(czcionka.pixelSize() - 1);
    malarz.setFont(czcionka);
    malarz.drawText(obraz.rect(), Qt::AlignCenter, slowo);
    return obraz;
}
