import QtQuick
import "../kit"
import "../kit/styl.js" as Styl
import "../kit/opcje.js" as Opcje
import "ksztalty.js" as Ksztalty

// Exercise 15, "Kształty i kolory": coloured shapes lie on the table, then
// turn grey (and with `przestaw` move to new places); the player paints each
// with its colour from the palette.
//
// Test entry point: testOdpowiedz(poprawna) paints every shape with its own
// colour ("1") or with the next colour of the palette (anything else),
// choosing the colour and painting through the same functions as the palette
// and a click, during the answer phase. It returns nothing.
Cwiczenie {
    id: gra

    wlasneTeksty: ["Zapamiętaj, jaki kolor ma każdy kształt", "Wybierz kolor i pomaluj kształty"]
    asystentX: 0
    asystentY: 300

    // Options
    property int liczbaKsztaltow: 4
    property int liczbaKolorow: 4
    property string przestaw: "0"
    property int sekundyPokazu: 12

    function set_liczbaKsztaltow(v) { liczbaKsztaltow = Opcje.liczba(v, liczbaKsztaltow, 2, 10); }
    function set_liczbaKolorow(v) { liczbaKolorow = Opcje.liczba(v, liczbaKolorow, 2, 8); }
    function set_przestaw(v) { przestaw = Opcje.wybor(v, ["0", "1"], przestaw); }
    function set_czasPokazu(v) { sekundyPokazu = Opcje.liczba(v, sekundyPokazu, 1, 100); }

    // The game
    property var ksztalty: []           // { rodzaj, kolor }
    property var miejscaPokazu: []
    property var miejscaOdpowiedzi: []
    property int kolumny: 1
    property int wiersze: 1
    property var pomalowane: []         // colour index per shape, -1 unpainted
    property var historia: []           // { indeks, poprzedni }, for Backspace
    property int pedzel: -1             // the chosen colour
    readonly property int ilePomalowanych: pomalowane.filter((k) => k >= 0).length

    maPrzyciskPamietam: true
    czasPokazu: sekundyPokazu * 1000
    czasUkrycia: 900
    liczbaWyborow: ksztalty.length
    odpowiedzGotowa: ksztalty.length > 0 && ilePomalowanych === ksztalty.length
    werdykt: Ksztalty.werdykt(ksztalty, pomalowane)

    onPrzygotowanie: {
        var z = Ksztalty.zadanie(liczbaKsztaltow, liczbaKolorow, przestaw === "1");
        kolumny = z.kolumny;
        wiersze = z.wiersze;
        miejscaPokazu = z.miejscaPokazu;
        miejscaOdpowiedzi = z.miejscaOdpowiedzi;
        pomalowane = z.ksztalty.map(() => -1);
        ksztalty = z.ksztalty;
        historia = [];
        pedzel = -1;
    }

    function wybierzKolor(k) {
        if (faza !== "odpowiedz" || wstrzymany || k < 0 || k >= liczbaKolorow)
            return;
        pedzel = k;
    }

    function maluj(indeks) {
        if (faza !== "odpowiedz" || wstrzymany || pedzel < 0 || indeks < 0 || indeks >= ksztalty.length)
            return;
        if (pomalowane[indeks] === pedzel)
            return;
        historia = historia.concat([{ indeks: indeks, poprzedni: pomalowane[indeks] }]);
        var p = pomalowane.slice();
        p[indeks] = pedzel;
        pomalowane = p;
    }

    function cofnij() {
        if (faza !== "odpowiedz" || wstrzymany || historia.length === 0)
            return;
        var ostatni = historia[historia.length - 1];
        historia = historia.slice(0, historia.length - 1);
        var p = pomalowane.slice();
        p[ostatni.indeks] = ostatni.poprzedni;
        pomalowane = p;
    }

    function testOdpowiedz(poprawna) {
        var dobrze = String(poprawna) === "1" || String(poprawna) === "true";
        for (var i = 0; i < ksztalty.length; ++i) {
            wybierzKolor(dobrze ? ksztalty[i].kolor : (ksztalty[i].kolor + 1) % liczbaKolorow);
            maluj(i);
        }
    }

    onKlawiszCyfry: (cyfra) => wybierzKolor(cyfra - 1)
    onKlawiszWybierz: (indeks) => maluj(indeks)
    onKlawiszCofnij: cofnij()

    // --- The table --------------------------------------------------------------

    readonly property bool wPrzegladzieObok: faza === "wynik"
    readonly property int kolumnyPrzegladu: ksztalty.length <= 4 ? 2 : 3

    // The review moves to the right half, clear of the assistant below left.
    Rectangle {
        id: stol
        objectName: "stol"
        x: gra.wPrzegladzieObok ? 450 : 30
        y: gra.wPrzegladzieObok ? (gra.koniecCzasu ? 212 : 124) : 104
        width: gra.wPrzegladzieObok ? 420 : 840
        height: gra.wPrzegladzieObok ? 586 - y : 376
        radius: 18
        color: Styl.papier
        border.width: 3
        border.color: Styl.drewnoJasne
        Behavior on x { NumberAnimation { duration: 420; easing.type: Easing.InOutCubic } }
        Behavior on y { NumberAnimation { duration: 420; easing.type: Easing.InOutCubic } }
        Behavior on width { NumberAnimation { duration: 420; easing.type: Easing.InOutCubic } }
        Behavior on height { NumberAnimation { duration: 420; easing.type: Easing.InOutCubic } }

        readonly property int kol: gra.wPrzegladzieObok ? gra.kolumnyPrzegladu : gra.kolumny
        readonly property int wie: gra.wPrzegladzieObok ? Math.ceil(gra.ksztalty.length / gra.kolumnyPrzegladu) : gra.wiersze
        readonly property real komorkaW: (width - 24) / kol
        readonly property real komorkaH: (height - 24) / wie
        readonly property real bok: Math.min(118, Math.min(komorkaW, komorkaH) * 0.78)

        function miejsce(indeks) {
            if (gra.wPrzegladzieObok)
                return indeks;
            var m = (gra.faza === "pokaz" ? gra.miejscaPokazu : gra.miejscaOdpowiedzi)[indeks];
            return m === undefined ? indeks : m;
        }

        Repeater {
            model: gra.ksztalty
            Item {
                id: pole
                required property var modelData
                required property int index
                readonly property int m: stol.miejsce(index)
                readonly property int kolor: gra.faza === "pokaz" ? modelData.kolor : gra.pomalowane[index]
                readonly property string stan: gra.faza !== "wynik" ? ""
                                             : gra.pomalowane[index] === modelData.kolor ? "dobrze" : "zle"
                objectName: "ksztalt" + index
                width: stol.bok + 16
                height: stol.bok + 16
                x: 12 + (m % stol.kol + 0.5) * stol.komorkaW - width / 2
                y: 12 + (Math.floor(m / stol.kol) + 0.5) * stol.komorkaH - height / 2
                Behavior on x { NumberAnimation { duration: 560; easing.type: Easing.InOutCubic } }
                Behavior on y { NumberAnimation { duration: 560; easing.type: Easing.InOutCubic } }

                Rectangle {
                    anchors.fill: parent
                    radius: 14
                    color: pole.stan === "dobrze" ? Styl.dobrzeTlo : pole.stan === "zle" ? Styl.zleTlo : "transparent"
                    border.width: pole.stan === "" ? 0 : 3
                    border.color: pole.stan === "dobrze" ? Styl.dobrze : Styl.zle
                }

                Figura {
                    id: figura
                    anchors.centerIn: parent
                    width: stol.bok
                    height: stol.bok
                    rodzaj: pole.modelData.rodzaj
                    wypelnienie: pole.kolor >= 0 ? Ksztalty.kolory[pole.kolor] : "#CFC8BC"
                    onWypelnienieChanged: {
                        if (gra.faza === "odpowiedz")
                            chlapniecie.restart();
                    }
                    SequentialAnimation {
                        id: chlapniecie
                        NumberAnimation { target: figura; property: "scale"; to: 1.12; duration: 110; easing.type: Easing.OutQuad }
                        NumberAnimation { target: figura; property: "scale"; to: 1; duration: 200; easing.type: Easing.OutBack }
                    }
                }

                Rectangle {
                    // the right colour, beside a wrong one
                    objectName: "poprawka"
                    visible: pole.stan === "zle"
                    width: Math.max(34, stol.bok * 0.5)
                    height: width
                    radius: width / 2
                    x: parent.width - width * 0.75
                    y: parent.height - height * 0.75
                    color: Styl.papier
                    border.width: 3
                    border.color: Styl.dobrze
                    Figura {
                        anchors.centerIn: parent
                        width: parent.width * 0.72
                        height: width
                        rodzaj: pole.modelData.rodzaj
                        wypelnienie: Ksztalty.kolory[pole.modelData.kolor]
                    }
                }

                Rectangle {
                    anchors.fill: parent
                    anchors.margins: -4
                    radius: 16
                    color: "transparent"
                    border.width: 3
                    border.color: Styl.wyroznienie
                    visible: gra.faza === "odpowiedz" && gra.wyrozniony === pole.index
                }

                MouseArea {
                    anchors.fill: parent
                    cursorShape: gra.faza === "odpowiedz" ? Qt.PointingHandCursor : Qt.ArrowCursor
                    onClicked: gra.maluj(pole.index)
                }
            }
        }
    }

    // --- The palette ------------------------------------------------------------

    Rectangle {
        id: paleta
        objectName: "paleta"
        width: gra.liczbaKolorow * 78 + 26
        height: 86
        x: (gra.width - width) / 2
        y: gra.faza === "odpowiedz" ? 494 : 540
        opacity: gra.faza === "odpowiedz" ? 1 : 0
        visible: opacity > 0
        radius: 20
        gradient: Gradient {
            GradientStop { position: 0; color: Styl.drewnoJasne }
            GradientStop { position: 1; color: Styl.drewno }
        }
        border.width: 2
        border.color: Styl.drewnoCiemne
        Behavior on y { NumberAnimation { duration: Styl.srednio; easing.type: Easing.OutCubic } }
        Behavior on opacity { NumberAnimation { duration: Styl.srednio } }

        Row {
            anchors.centerIn: parent
            spacing: 18
            Repeater {
                model: gra.liczbaKolorow
                Item {
                    id: farba
                    required property int index
                    readonly property bool wybrana: gra.pedzel === index
                    width: 60
                    height: 60
                    scale: wybrana ? 1.14 : 1
                    Behavior on scale { NumberAnimation { duration: Styl.krotko; easing.type: Easing.OutBack } }

                    Rectangle {
                        anchors.fill: parent
                        anchors.margins: -5
                        radius: width / 2
                        color: Styl.papier
                        border.width: 3
                        border.color: Styl.tusz
                        visible: farba.wybrana
                    }
                    Rectangle {
                        anchors.fill: parent
                        radius: width / 2
                        color: Ksztalty.kolory[farba.index]
                        border.width: 3
                        border.color: Qt.darker(color, 1.35)
                        Rectangle {
                            // a gloss on the paint
                            x: parent.width * 0.22
                            y: parent.height * 0.16
                            width: parent.width * 0.3
                            height: parent.height * 0.18
                            radius: height / 2
                            color: "#FFFFFF"
                            opacity: 0.45
                        }
                    }
                    Rectangle {
                        x: parent.width - 18
                        y: parent.height - 20
                        width: 24
                        height: 24
                        radius: 12
                        color: Styl.papier
                        border.width: 2
                        border.color: Styl.drewnoCiemne
                        Text {
                            anchors.centerIn: parent
                            text: String(farba.index + 1)
                            color: Styl.tusz
                            font.family: Styl.pismo
                            font.bold: true
                            font.pixelSize: 15
                        }
                    }
                    MouseArea {
                        anchors.fill: parent
                        cursorShape: Qt.PointingHandCursor
                        onClicked: gra.wybierzKolor(farba.index)
                    }
                }
            }
        }
    }

    // A shape drawn in its colour, with a darker outline.
    component Figura: Canvas {
        id: plotno
        property string rodzaj: ""
        property color wypelnienie: "#CFC8BC"
        Behavior on wypelnienie { ColorAnimation { duration: 420 } }
        onWypelnienieChanged: requestPaint()
        onRodzajChanged: requestPaint()
        onWidthChanged: requestPaint()
        onHeightChanged: requestPaint()
        onPaint: {
            var ctx = getContext("2d");
            ctx.reset();
            var brzeg = Math.max(2, width * 0.04);
            ctx.translate(brzeg, brzeg);
            Ksztalty.obrys(ctx, rodzaj, width - 2 * brzeg, height - 2 * brzeg);
            ctx.fillStyle = wypelnienie;
            ctx.fill();
            ctx.lineWidth = brzeg;
            ctx.lineJoin = "round";
            ctx.strokeStyle = Qt.darker(wypelnienie, 1.45);
            ctx.stroke();
        }
    }
}
