/*
 * Builds the HTML pieces and pixel positions that the desk shows: the welcome page, exercise
 * descriptions followed by a wish of luck, two fixed Polish error pages, level names, cup picture
 * names, and the left edges of the preset strip. None of the functions keeps any state between
 * calls.
 */
#include "session/desk_texts.h"

#include "content/code_tables.h"
#include "content/exercise_record.h"
#include "platform/text_helpers.h"

namespace {

// The preset pictures stand 35 pixels apart, the first centred at 139.
constexpr int kSrodekPierwszegoPresetu = 139;
// Centre-to-centre distance between neighbouring preset pictures.
constexpr int kOdstepPresetow = 35;
constexpr int kSzerokoscPresetu = 17;

QString bezKrzyzykow(const QString &opis)
{
    // Every "#" is removed, not only the first.
    return QString(opis).remove(u'#');
}

QString zyczenie(const QString &powodzenia)
{
    // The exclamation mark is added after the given wish.
    return QStringLiteral("<p align=\"right\"><b>") + powodzenia + QStringLiteral("!</b></p>");
}

} // namespace

QString tekstPowitalny(const QString &szablon, const QString &kodJezyka, const QString &kodEdycji)
{
    return ZamienWszystko(szablon, QStringLiteral("@@@"), obrazekPowitalny(kodJezyka, kodEdycji));
}

QString opisCwiczenia(const QString &opis, const QString &powodzenia)
{
    return bezKrzyzykow(opis) + zyczenie(powodzenia);
}

QString opisCwiczeniaWidoku(const QString &opis, const QString &powodzenia)
{
    return QStringLiteral("<div style=\"font-size: 12px\">") + opisCwiczenia(opis, powodzenia)
           + QStringLiteral("</div>");
}

QString tekstBrakuCwiczen()
{
    return QStringLiteral("<p style=\"font-size: 13px;\"><b>Nie znaleziono żadnego ćwiczenia.</b></p>"
                          "<p style=\"font-size: 12px;\">Brakuje plików z nazwami i opisami ćwiczeń. "
                          "Zainstaluj program ponownie, aby je przywrócić.</p>");
}

QString tekstNiedostepnegoCwiczenia()
{
    return QStringLiteral("<div style=\"font-size: 12px\"><p><b>Tego ćwiczenia nie można teraz uruchomić.</b></p>"
                          "<p>Brakuje pliku z jego ustawieniami albo plik jest uszkodzony. "
                          "Zainstaluj program ponownie, aby je przywrócić.</p></div>");
}

QString nazwaPoziomu(const QStringList &nazwyPoziomow, int poziom)
{
    // QStringList::value also returns an empty string when the list has fewer names than the level
    // needs.
    return poprawnyPoziom(poziom) ? nazwyPoziomow.value(poziom) : QString();
}

QString pucharPodpoziomu(int postepTN)
{
    if (postepTN < 0 || postepTN >= kPodpoziomyNauki)
        return {};
    // Sub-levels are numbered from one in the picture name: postepTN 0 gives "pPuchar1".
    return QStringLiteral("pPuchar") + QString::number(postepTN + 1);
}

int lewaEtykietyPresetu(int szerokoscEtykiety, int preset)
{
    // A 40-pixel label over preset 2 gives 139 − 20 + 70 = 189; with an odd width the half is
    // rounded down.
    return kSrodekPierwszegoPresetu - szerokoscEtykiety / 2 + kOdstepPresetow * preset;
}

int lewaPresetu(int preset)
{
    // Half of 17 rounds down to 8, so preset 0 starts at 131 and preset 1 at 166.
    return kSrodekPierwszegoPresetu - kSzerokoscPresetu / 2 + kOdstepPresetow * preset;
}
