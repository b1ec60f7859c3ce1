import QtQuick
import "kit/styl.js" as Styl
import "opcje_panelu.js" as Panel

// One option of the options panel: a 400 × 70 card with the option's name
// and the control of its kind. An option the player may not change here is
// shown greyed, with a short hint why.
Item {
    id: karta
    width: 400
    height: 70

    // The option's texts as the program sent them (typ as a number).
    property int typ: 0
    property string wartosc: ""
    property string min: ""
    property string max: ""
    property string skok: ""
    property string nazwa: ""
    property string values: ""
    property string kontrola: ""
    property bool zmienna: false
    // Endless time is on in the program's settings: a time limit is off
    // and stays so.
    property bool bezLimituWUstawieniach: false
    property bool aktywna: false

    signal zmieniono(string nowa)
    signal wskazana()

    // The round minus and plus beside the track.
    component Guzik: Rectangle {
        id: guzik
        property string znak
        property bool czynny
        signal nacisniety()
        width: 28
        height: 28
        radius: 14
        color: mysz.pressed ? Styl.drewno : Styl.drewnoJasne
        border.width: 1
        border.color: Styl.drewnoCiemne
        Text {
            anchors.centerIn: parent
            text: guzik.znak
            color: "white"
            font.family: Styl.pismo
            font.bold: true
            font.pixelSize: 20
        }
        MouseArea {
            id: mysz
            anchors.fill: parent
            enabled: guzik.czynny
            cursorShape: Qt.PointingHandCursor
            onClicked: guzik.nacisniety()
        }
    }

    readonly property bool limitWylaczony: typ === Panel.TYP_LIMIT && bezLimituWUstawieniach
    readonly property bool edytowalna: zmienna && !limitWylaczony
    readonly property var punkty: Panel.punkty(typ, min, max, skok)
    readonly property var wybory: Panel.lista(values)
    readonly property var podpisy: Panel.lista(kontrola)
    readonly property bool liczbowa: typ === Panel.TYP_LICZBA || typ === Panel.TYP_SIATKA || typ === Panel.TYP_LIMIT
    readonly property var czesciLimitu: Panel.limit(wartosc)
    readonly property string liczbaWartosci: typ === Panel.TYP_LIMIT ? czesciLimitu.sekundy : wartosc
    readonly property string jednostka: podpisy.length > 0 ? podpisy[0] : ""
    readonly property string podpisWyboru: {
        var i = wybory.indexOf(wartosc);
        return i >= 0 && i < podpisy.length ? podpisy[i] : "";
    }

    // A step of the value: the next point, or the next choice.
    function krok(kierunek) {
        if (!edytowalna)
            return;
        if (liczbowa) {
            if (typ === Panel.TYP_LIMIT && czesciLimitu.bezLimitu)
                return;
            var nowa = Panel.krok(punkty, liczbaWartosci, kierunek);
            zmieniono(typ === Panel.TYP_LIMIT ? Panel.zLimitu(nowa, false) : nowa);
        } else if (wybory.length > 0) {
            var i = wybory.indexOf(wartosc);
            var j = i < 0 ? 0 : Math.max(0, Math.min(wybory.length - 1, i + kierunek));
            zmieniono(wybory[j]);
        }
    }

    function skrajna(ostatnia) {
        if (!edytowalna)
            return;
        if (liczbowa && punkty.length > 0 && !(typ === Panel.TYP_LIMIT && czesciLimitu.bezLimitu)) {
            var v = String(punkty[ostatnia ? punkty.length - 1 : 0]);
            zmieniono(typ === Panel.TYP_LIMIT ? Panel.zLimitu(v, false) : v);
        } else if (!liczbowa && wybory.length > 0) {
            zmieniono(wybory[ostatnia ? wybory.length - 1 : 0]);
        }
    }

    // Kind 16: the no-limit switch.
    function przelacz() {
        if (edytowalna && typ === Panel.TYP_LIMIT)
            zmieniono(Panel.zLimitu(czesciLimitu.sekundy, !czesciLimitu.bezLimitu));
    }

    Rectangle {
        x: 2
        y: 4
        width: parent.width
        height: parent.height
        radius: 10
        color: Styl.drewnoCiemne
        opacity: 0.25
    }

    Rectangle {
        id: papier
        anchors.fill: parent
        radius: 10
        color: karta.edytowalna ? Styl.papier : "#F3EEE4"
        border.width: 2
        border.color: karta.edytowalna ? Styl.drewno : "#C9BBA5"
    }

    Rectangle {
        anchors.fill: parent
        anchors.margins: -4
        radius: 13
        color: "transparent"
        border.width: 3
        border.color: Styl.wyroznienie
        visible: karta.aktywna && karta.edytowalna
    }

    MouseArea {
        anchors.fill: parent
        onPressed: karta.wskazana()
    }

    Text {
        x: 12
        y: 5
        width: 230
        height: 20
        verticalAlignment: Text.AlignVCenter
        text: karta.nazwa
        color: karta.edytowalna ? Styl.atrament : "#7A7F88"
        font.family: Styl.pismo
        font.bold: true
        font.pixelSize: 15
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 11
        elide: Text.ElideRight
    }

    // Why a greyed option cannot be changed here.
    Row {
        visible: !karta.edytowalna
        anchors.right: parent.right
        anchors.rightMargin: 12
        y: 7
        spacing: 5
        Item {
            width: 10
            height: 13
            Rectangle {
                x: 1.5
                width: 7
                height: 8
                radius: 3.5
                color: "transparent"
                border.width: 1.5
                border.color: "#8A7F6E"
            }
            Rectangle {
                y: 5
                width: 10
                height: 8
                radius: 1.5
                color: "#8A7F6E"
            }
        }
        Text {
            objectName: "podpowiedz"
            text: karta.limitWylaczony ? "bez limitu w ustawieniach programu" : "zmienisz na poziomie Użytkownika"
            color: "#8A7F6E"
            font.family: Styl.pismo
            font.italic: true
            font.pixelSize: 11
        }
    }

    // Kinds 2–4: the name of the choice made, where there is room.
    Text {
        visible: karta.edytowalna && !karta.liczbowa && karta.podpisWyboru !== "" && karta.typ !== Panel.TYP_WYBOR
        anchors.right: parent.right
        anchors.rightMargin: 12
        y: 5
        height: 20
        width: 150
        horizontalAlignment: Text.AlignRight
        verticalAlignment: Text.AlignVCenter
        text: karta.podpisWyboru
        color: Styl.tusz
        font.family: Styl.pismo
        font.pixelSize: 12
        elide: Text.ElideRight
    }

    // Kind 16: the no-limit switch.
    Row {
        id: przelacznik
        visible: karta.typ === Panel.TYP_LIMIT && karta.edytowalna
        anchors.right: parent.right
        anchors.rightMargin: 12
        y: 6
        spacing: 6
        Rectangle {
            width: 17
            height: 17
            radius: 4
            color: "white"
            border.width: 1.5
            border.color: Styl.atrament
            Text {
                anchors.centerIn: parent
                visible: karta.czesciLimitu.bezLimitu
                text: "✓"
                color: Styl.dobrze
                font.pixelSize: 14
                font.bold: true
            }
        }
        Text {
            height: 17
            verticalAlignment: Text.AlignVCenter
            text: karta.podpisy.length > 1 ? karta.podpisy[1] : "bez limitu"
            color: Styl.tusz
            font.family: Styl.pismo
            font.pixelSize: 12
        }
    }
    MouseArea {
        x: przelacznik.x
        y: przelacznik.y
        width: przelacznik.width
        height: przelacznik.height
        visible: przelacznik.visible
        cursorShape: Qt.PointingHandCursor
        onClicked: {
            karta.wskazana();
            karta.przelacz();
        }
    }

    // Kinds 1, 13, 16: minus, a track with its knob, plus and the value.
    Item {
        id: liczby
        visible: karta.liczbowa
        x: 12
        y: 32
        width: 376
        height: 30
        opacity: karta.edytowalna && !(karta.typ === Panel.TYP_LIMIT && karta.czesciLimitu.bezLimitu) ? 1 : 0.45
        readonly property bool czynna: karta.edytowalna && !(karta.typ === Panel.TYP_LIMIT && karta.czesciLimitu.bezLimitu)

        Guzik {
            objectName: "minus"
            znak: "−"
            czynny: liczby.czynna
            onNacisniety: {
                karta.wskazana();
                karta.krok(-1);
            }
        }
        Item {
            id: tor
            x: 36
            width: 190
            height: 28
            Rectangle {
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width
                height: 6
                radius: 3
                color: Styl.papierCien
                border.width: 1
                border.color: Styl.drewno
            }
            Rectangle {
                anchors.verticalCenter: parent.verticalCenter
                width: 6 + (parent.width - 6) * Panel.polozenie(karta.punkty, karta.liczbaWartosci)
                height: 6
                radius: 3
                color: Styl.zaznaczenie
            }
            Rectangle {
                objectName: "galka"
                x: (parent.width - width) * Panel.polozenie(karta.punkty, karta.liczbaWartosci)
                anchors.verticalCenter: parent.verticalCenter
                width: 14
                height: 22
                radius: 4
                color: Styl.drewnoJasne
                border.width: 1
                border.color: Styl.drewnoCiemne
            }
            MouseArea {
                anchors.fill: parent
                enabled: liczby.czynna
                cursorShape: Qt.PointingHandCursor
                function wskaz(x) {
                    var v = Panel.punktW(karta.punkty, Math.max(0, Math.min(1, x / width)));
                    if (v !== "" && v !== karta.liczbaWartosci)
                        karta.zmieniono(karta.typ === Panel.TYP_LIMIT ? Panel.zLimitu(v, false) : v);
                }
                onPressed: (mouse) => {
                    karta.wskazana();
                    wskaz(mouse.x);
                }
                onPositionChanged: (mouse) => wskaz(mouse.x)
            }
        }
        Guzik {
            objectName: "plus"
            x: 234
            znak: "+"
            czynny: liczby.czynna
            onNacisniety: {
                karta.wskazana();
                karta.krok(1);
            }
        }
        Text {
            objectName: "wartosc"
            x: 268
            width: 108
            height: 28
            horizontalAlignment: Text.AlignRight
            verticalAlignment: Text.AlignVCenter
            text: karta.typ === Panel.TYP_LIMIT && karta.czesciLimitu.bezLimitu
                  ? (karta.podpisy.length > 1 ? karta.podpisy[1] : "bez limitu")
                  : karta.liczbaWartosci + (karta.jednostka !== "" ? " " + karta.jednostka : "")
            color: Styl.atrament
            font.family: Styl.pismo
            font.bold: true
            font.pixelSize: 16
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 10
        }
    }

    // Kind 2: one chip per choice, with its label.
    Row {
        visible: karta.typ === Panel.TYP_WYBOR
        x: 12
        y: 33
        spacing: 6
        opacity: karta.edytowalna ? 1 : 0.55
        Repeater {
            model: karta.typ === Panel.TYP_WYBOR ? karta.wybory : []
            Rectangle {
                required property int index
                required property string modelData
                readonly property bool wybrany: modelData === karta.wartosc
                width: (376 - 6 * (karta.wybory.length - 1)) / Math.max(1, karta.wybory.length)
                height: 28
                radius: 8
                color: wybrany ? Styl.zaznaczenie : "white"
                border.width: 1.5
                border.color: wybrany ? Styl.atrament : Styl.papierCien
                // Many choices make narrow chips: a long label takes two lines.
                Text {
                    anchors.fill: parent
                    anchors.margins: 2
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    text: index < karta.podpisy.length ? karta.podpisy[index] : parent.modelData
                    color: parent.wybrany ? "white" : Styl.tusz
                    font.family: Styl.pismo
                    font.bold: parent.wybrany
                    font.pixelSize: 13
                    wrapMode: Text.WordWrap
                    maximumLineCount: 2
                    lineHeight: 0.9
                    fontSizeMode: Text.Fit
                    minimumPixelSize: 8
                }
                MouseArea {
                    anchors.fill: parent
                    enabled: karta.edytowalna
                    cursorShape: Qt.PointingHandCursor
                    onClicked: {
                        karta.wskazana();
                        karta.zmieniono(parent.modelData);
                    }
                }
            }
        }
    }

    // Kind 3: a swatch per colour; kind 4: the sample "Abc" in each font and colour.
    Row {
        visible: karta.typ === Panel.TYP_KOLOR || karta.typ === Panel.TYP_CZCIONKA
        x: 12
        y: 32
        spacing: karta.typ === Panel.TYP_KOLOR ? 8 : 6
        opacity: karta.edytowalna ? 1 : 0.55
        Repeater {
            model: karta.typ === Panel.TYP_KOLOR || karta.typ === Panel.TYP_CZCIONKA ? karta.wybory : []
            Rectangle {
                required property string modelData
                readonly property bool wybrany: modelData === karta.wartosc
                readonly property var pismo: Panel.czcionka(modelData)
                width: karta.typ === Panel.TYP_KOLOR ? 38 : Math.min(58, (376 - 6 * (karta.wybory.length - 1)) / Math.max(1, karta.wybory.length))
                height: 30
                radius: 7
                color: karta.typ === Panel.TYP_KOLOR ? "#" + modelData : "white"
                border.width: wybrany ? 3 : 1
                border.color: wybrany ? Styl.zaznaczenie : Styl.drewno
                Text {
                    visible: karta.typ === Panel.TYP_CZCIONKA
                    anchors.centerIn: parent
                    text: "Abc"
                    color: parent.pismo.kolor
                    font.family: parent.pismo.rodzina
                    font.pixelSize: 17
                }
                Rectangle {
                    visible: parent.wybrany
                    anchors.right: parent.right
                    anchors.top: parent.top
                    anchors.margins: -5
                    width: 14
                    height: 14
                    radius: 7
                    color: Styl.dobrze
                    border.width: 1
                    border.color: "white"
                    Text {
                        anchors.centerIn: parent
                        text: "✓"
                        color: "white"
                        font.pixelSize: 10
                        font.bold: true
                    }
                }
                MouseArea {
                    anchors.fill: parent
                    enabled: karta.edytowalna
                    cursorShape: Qt.PointingHandCursor
                    onClicked: {
                        karta.wskazana();
                        karta.zmieniono(parent.modelData);
                    }
                }
            }
        }
    }

    // A kind the panel has no control for: its value, to be read.
    Text {
        visible: !karta.liczbowa && karta.typ !== Panel.TYP_WYBOR && karta.typ !== Panel.TYP_KOLOR
                 && karta.typ !== Panel.TYP_CZCIONKA
        x: 12
        y: 36
        text: karta.wartosc
        color: Styl.tusz
        font.family: Styl.pismo
        font.pixelSize: 15
    }
}
