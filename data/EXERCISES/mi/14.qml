import QtQuick
import "../kit"
import "../kit/styl.js" as Styl
import "../kit/opcje.js" as Opcje
import "historyjka.js" as Historyjka

// Exercise 14, "Historyjka": a short story about two children appears
// sentence by sentence in an open book; then the player answers questions
// about its details by choosing chips.
//
// Test entry point: testOdpowiedz(poprawna) chooses, for every question, the
// detail of the story ("1") or another one (anything else), through the same
// path as a click, during the answer phase. It returns nothing.
Cwiczenie {
    id: gra

    wlasneTeksty: ["Przeczytaj uważnie historyjkę", "Odpowiedz na pytania",
        "Kasia i Tomek poszli rano do @.|Dokąd poszli rano Kasia i Tomek?|parku,zoo,lasu,kina,muzeum,ogrodu",
        "Kasia włożyła @ czapkę.|Jaką czapkę włożyła Kasia?|czerwoną,zieloną,niebieską,żółtą,fioletową,pomarańczową",
        "Tomek wziął ze sobą @.|Co wziął ze sobą Tomek?|piłkę,latawiec,rower,hulajnogę,lornetkę,aparat",
        "Po drodze spotkali @ z wielką kokardą.|Kogo spotkali po drodze?|psa,kota,kucyka,kozę,owcę,lamę",
        "Na ławce siedziała babcia i czytała @.|Co czytała babcia na ławce?|gazetę,książkę,list,komiks,mapę,przepis",
        "Dzieci karmiły kaczki przez @ minut.|Ile minut dzieci karmiły kaczki?|pięć,dziesięć,piętnaście,dwadzieścia,trzydzieści",
        "Potem zjadły @ lody.|Jakie lody zjadły dzieci?|truskawkowe,czekoladowe,waniliowe,cytrynowe,malinowe,jagodowe",
        "Tomek znalazł w trawie @.|Co znalazł Tomek w trawie?|klucz,monetę,kamyk,piórko,guzik,szyszkę",
        "Nagle zaczął padać deszcz, więc schowali się pod @.|Gdzie schowali się przed deszczem?|drzewem,mostem,parasolem,daszkiem,altanką",
        "Do domu wrócili @.|Jak dzieci wróciły do domu?|autobusem,tramwajem,taksówką,pociągiem,rowerami,metrem",
        "Na kolację mama upiekła @.|Co upiekła mama na kolację?|pizzę,szarlotkę,ciasteczka,chleb,sernik,babeczki",
        "Przed snem Kasia narysowała @.|Co narysowała Kasia przed snem?|słonia,rakietę,tęczę,zamek,smoka,statek"]
    asystentX: 600
    asystentY: 300

    // Options
    property int liczbaZdan: 4
    property int liczbaPytan: 3
    property int liczbaOdpowiedzi: 3
    property int sekundyPokazu: 20

    function set_liczbaZdan(v) { liczbaZdan = Opcje.liczba(v, liczbaZdan, 2, 12); }
    function set_liczbaPytan(v) { liczbaPytan = Opcje.liczba(v, liczbaPytan, 1, 8); }
    function set_liczbaOdpowiedzi(v) { liczbaOdpowiedzi = Opcje.liczba(v, liczbaOdpowiedzi, 2, 5); }
    function set_czasPokazu(v) { sekundyPokazu = Opcje.liczba(v, sekundyPokazu, 1, 100); }

    // The game
    property var zdania: []
    property var pytania: []            // { pytanie, opcje, dobra }
    property var wybrane: []            // the chip chosen per question, -1 none
    property int widoczne: 0            // sentences shown so far

    // Where each question's chips start in the arrows' order.
    readonly property var poczatki: pytania.reduce((lista, p) => lista.concat([lista[lista.length - 1] + p.opcje.length]), [0])
    readonly property int polowa: Math.ceil(zdania.length / 2)

    maPrzyciskPamietam: true
    czasPokazu: sekundyPokazu * 1000
    czasUkrycia: 700
    liczbaWyborow: poczatki[poczatki.length - 1]
    odpowiedzGotowa: pytania.length > 0 && wybrane.every((w) => w >= 0)
    werdykt: Historyjka.werdykt(pytania, wybrane)

    onPrzygotowanie: {
        var teksty = [];
        for (var i = 7; i <= 18; ++i)
            teksty.push(tekst(i));
        var zadanie = Historyjka.zadanie(Historyjka.szablony(teksty, wlasneTeksty.slice(2)),
                                         liczbaZdan, liczbaPytan, liczbaOdpowiedzi);
        zdania = zadanie.zdania;
        pytania = zadanie.pytania;
        wybrane = pytania.map(() => -1);
        widoczne = 0;
    }

    // The sentences share the reading time evenly, the first at once.
    onPoczatekPokazu: pokazZdanie(0)

    function pokazZdanie(i) {
        if (i >= zdania.length)
            return;
        widoczne = i + 1;
        poCzasie(czasPokazu / zdania.length, () => pokazZdanie(i + 1));
    }

    function wybierz(pytanie, opcja) {
        if (faza !== "odpowiedz" || wstrzymany || pytanie < 0 || pytanie >= pytania.length
                || opcja < 0 || opcja >= pytania[pytanie].opcje.length)
            return;
        var w = wybrane.slice();
        w[pytanie] = opcja;
        wybrane = w;
    }

    onKlawiszWybierz: (indeks) => {
        for (var p = 0; p < pytania.length; ++p)
            if (indeks < poczatki[p + 1]) {
                wybierz(p, indeks - poczatki[p]);
                return;
            }
    }

    function testOdpowiedz(poprawna) {
        var dobrze = String(poprawna) === "1" || String(poprawna) === "true";
        for (var p = 0; p < pytania.length; ++p)
            wybierz(p, dobrze ? pytania[p].dobra : (pytania[p].dobra + 1) % pytania[p].opcje.length);
    }

    // --- The open book of the show ---------------------------------------------------

    Item {
        id: ksiazka
        objectName: "ksiazka"
        readonly property int rozmiarPisma: gra.zdania.length <= 4 ? 25 : gra.zdania.length <= 8 ? 21 : 18
        width: 820
        height: 400
        x: 40
        y: 102
        visible: gra.faza === "pokaz" || gra.faza === "ukrycie"
        opacity: gra.faza === "ukrycie" ? 0 : 1
        Behavior on opacity { NumberAnimation { duration: 600; easing.type: Easing.InQuad } }

        Rectangle {
            // the cover under the pages
            x: -10
            y: -6
            width: parent.width + 20
            height: parent.height + 16
            radius: 12
            gradient: Gradient {
                GradientStop { position: 0; color: Styl.tablica }
                GradientStop { position: 1; color: Styl.tablicaCiemna }
            }
            border.width: 2
            border.color: Styl.drewnoCiemne
        }

        Repeater {
            model: 2
            Rectangle {
                id: strona
                required property int index
                x: index === 0 ? 0 : ksiazka.width / 2
                width: ksiazka.width / 2
                height: ksiazka.height
                radius: 6
                gradient: Gradient {
                    orientation: Gradient.Horizontal
                    GradientStop { position: 0; color: strona.index === 0 ? Styl.papier : "#EFE4CB" }
                    GradientStop { position: 0.12; color: Styl.papier }
                    GradientStop { position: 0.88; color: Styl.papier }
                    GradientStop { position: 1; color: strona.index === 0 ? "#EFE4CB" : Styl.papier }
                }
                border.width: 1
                border.color: Styl.papierCien
                transform: Scale {
                    // the pages fold towards the spine as the book closes
                    origin.x: strona.index === 0 ? ksiazka.width / 2 : 0
                    xScale: gra.faza === "ukrycie" ? 0.05 : 1
                    Behavior on xScale { NumberAnimation { duration: 560; easing.type: Easing.InCubic } }
                }

                Column {
                    x: 30
                    y: 28
                    width: parent.width - 60
                    spacing: 12
                    Repeater {
                        model: strona.index === 0 ? gra.zdania.slice(0, gra.polowa) : gra.zdania.slice(gra.polowa)
                        Text {
                            required property string modelData
                            required property int index
                            readonly property int numer: index + (strona.index === 0 ? 0 : gra.polowa)
                            width: parent.width
                            wrapMode: Text.WordWrap
                            text: modelData
                            color: gra.kolorPisma
                            font.family: gra.czcionka
                            font.bold: true
                            font.pixelSize: ksiazka.rozmiarPisma
                            lineHeight: 1.1
                            opacity: numer < gra.widoczne ? 1 : 0
                            Behavior on opacity { NumberAnimation { duration: 450 } }
                        }
                    }
                }
            }
        }

        Rectangle {
            // the spine's shadow
            x: ksiazka.width / 2 - 2
            width: 4
            height: ksiazka.height
            color: Styl.papierCien
            visible: gra.faza === "pokaz"
        }
    }

    // --- The questions of the answer ---------------------------------------------------

    Column {
        id: pytaniaKolumna
        objectName: "pytania"
        readonly property int wysokosc: Math.min(84, Math.floor(484 / Math.max(1, gra.pytania.length)))
        x: 20
        y: 104 + Math.max(0, (484 - height) / 2)
        visible: gra.faza === "odpowiedz"
        opacity: visible ? 1 : 0
        Behavior on opacity { NumberAnimation { duration: Styl.srednio } }

        Repeater {
            model: gra.pytania
            Item {
                id: wiersz
                required property var modelData
                required property int index
                readonly property int szerokoscChipu: Math.min(190, Math.floor((584 - (modelData.opcje.length - 1) * 8) / modelData.opcje.length))
                width: 860
                height: pytaniaKolumna.wysokosc

                Rectangle {
                    y: 3
                    width: parent.width
                    height: parent.height - 6
                    radius: 10
                    color: Styl.papier
                    border.width: 1
                    border.color: Styl.papierCien
                }
                Text {
                    x: 16
                    width: 242
                    height: parent.height
                    verticalAlignment: Text.AlignVCenter
                    wrapMode: Text.WordWrap
                    text: wiersz.modelData.pytanie
                    color: Styl.tusz
                    font.family: Styl.pismo
                    font.bold: true
                    font.pixelSize: 19
                    fontSizeMode: Text.Fit
                    minimumPixelSize: 11
                }
                Row {
                    x: 268
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 8
                    Repeater {
                        model: wiersz.modelData.opcje
                        Slowo {
                            required property string modelData
                            required property int index
                            width: wiersz.szerokoscChipu
                            height: Math.min(50, pytaniaKolumna.wysokosc - 14)
                            tekst: modelData
                            czcionka: gra.czcionka
                            kolorPisma: gra.kolorPisma
                            zaznaczone: gra.wybrane[wiersz.index] === index
                            wyrozniony: gra.wyrozniony === gra.poczatki[wiersz.index] + index
                            onKlikniety: gra.wybierz(wiersz.index, index)
                        }
                    }
                }
            }
        }
    }

    // --- The review, clear of the assistant's bottom-right corner ----------------------

    Column {
        id: przeglad
        objectName: "przeglad"
        readonly property int gora: gra.koniecCzasu ? 212 : 124
        readonly property int wysokosc: Math.min(66, Math.floor((588 - gora) / Math.max(1, gra.pytania.length)))
        x: 22
        y: gora
        visible: gra.faza === "wynik"
        opacity: visible ? 1 : 0
        Behavior on opacity { NumberAnimation { duration: Styl.srednio } }

        Repeater {
            model: gra.faza === "wynik" ? gra.pytania : []
            Item {
                id: ocena
                required property var modelData
                required property int index
                readonly property int wybrana: gra.wybrane[index]
                readonly property bool dobrze: wybrana === modelData.dobra
                width: 560
                height: przeglad.wysokosc

                Text {
                    width: 228
                    height: parent.height
                    verticalAlignment: Text.AlignVCenter
                    wrapMode: Text.WordWrap
                    text: ocena.modelData.pytanie
                    color: Styl.tusz
                    font.family: Styl.pismo
                    font.bold: true
                    font.pixelSize: 17
                    fontSizeMode: Text.Fit
                    minimumPixelSize: 10
                }
                Slowo {
                    x: 236
                    anchors.verticalCenter: parent.verticalCenter
                    width: 168
                    height: Math.min(48, przeglad.wysokosc - 10)
                    tekst: ocena.wybrana >= 0 ? ocena.modelData.opcje[ocena.wybrana] : "–"
                    czcionka: gra.czcionka
                    kolorPisma: gra.kolorPisma
                    stan: ocena.dobrze ? "dobrze" : "zle"
                }
                Text {
                    // the story's detail beside a wrong answer
                    objectName: "poprawka"
                    x: 414
                    width: 146
                    height: parent.height
                    verticalAlignment: Text.AlignVCenter
                    visible: !ocena.dobrze
                    text: "✓ " + ocena.modelData.opcje[ocena.modelData.dobra]
                    color: Styl.dobrze
                    font.family: gra.czcionka
                    font.bold: true
                    font.pixelSize: 20
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: 10
                }
            }
        }
    }
}
