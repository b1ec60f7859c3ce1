#include "app/desk_scale_setup.h"

#include "content/code_tables.h"
#include "options/system_options.h"
#include "session/desk_scale.h"
#include "session/folders.h"

#include <QGuiApplication>
#include <QScreen>

#include <vector>

namespace {

// The program has one edition.
constexpr int kEdycja = 0;

bool skalaZadanaRecznie()
{
    return !qEnvironmentVariableIsEmpty("QT_SCALE_FACTOR") || !qEnvironmentVariableIsEmpty("QT_SCREEN_SCALE_FACTORS");
}

struct Ekran
{
    QSize wolnyObszar; // device pixels
    qreal skala = 1;   // Qt's own factor for the screen
};

// Asked through a short-lived application object: the one way that works
// on every window system Qt runs on.
Ekran zapytajEkran(int argc, char **argv)
{
    // A copy: the application object takes the arguments it knows out of
    // the list, and the real one must see them too.
    std::vector<char *> kopia(argv, argv + argc);
    kopia.push_back(nullptr);
    int liczba = argc;
    const QGuiApplication proba(liczba, kopia.data());
    const QScreen *ekran = QGuiApplication::primaryScreen();
    if (!ekran)
        return {};
    const qreal skala = ekran->devicePixelRatio();
    return {ekran->availableGeometry().size() * skala, skala};
}

} // namespace

void wybierzSkaleBiurka(int argc, char **argv)
{
    if (skalaZadanaRecznie())
        return;
    const QString plik = plikOpcjiSystemowych(folderProfili(folderBazyDanych(), kodEdycji(kEdycja)));
    if (WczytajOpcjeSystemowe(plik).RozmiarBiurka == kRozmiarOryginalny)
        return;
    const Ekran ekran = zapytajEkran(argc, argv);
    if (ekran.wolnyObszar.isEmpty())
        return;
    const qreal czynnik = czynnikDoSkaliEkranu(skalaDlaEkranu(ekran.wolnyObszar), ekran.skala);
    if (!qFuzzyCompare(czynnik, 1.0))
        qputenv("QT_SCALE_FACTOR", QByteArray::number(czynnik));
}
