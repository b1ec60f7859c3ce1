import QtQuick
import "kit/styl.js" as Styl
import "opcje_panelu.js" as Panel

// The exercise options panel, 900 × 600 over the desk's exercise area. The
// program gives it the exercise ("startuj") and each option
// ("create_opcja"), and on closing asks for the values ("get_vars"). Every
// option below kind 100 gets a card at its xpos, ypos; the mouse and the
// keys (Tab, Shift+Tab, the Left and Right arrows, Home, End, Space) change
// the options the player may change at the exercise's level.
Rectangle {
    id: panel
    width: 900
    height: 600
    color: Styl.drewno
    focus: true

    property bool playing: false
    property string nazwa: ""
    property string opis: ""
    property string numer: ""
    property bool bezLimitu: false // endless time in the program's settings
    property int aktywna: -1       // the card the keys act on

    ListModel {
        id: opcje
    }

    function startuj(nazwaCwiczenia, opisCwiczenia, id, nieskonczonosc, edycja) {
        nazwa = nazwaCwiczenia === undefined ? "" : nazwaCwiczenia;
        opis = Panel.zKodow(opisCwiczenia);
        numer = id === undefined ? "" : id;
        bezLimitu = nieskonczonosc === "1";
        opcje.clear();
        aktywna = -1;
    }

    function create_opcja(wartosc, max, min, skok, zmienna, nazwaOpcji, opisOpcji, values, typ, xpos, ypos, key,
                          kontrola) {
        opcje.append({
            wartosc: String(wartosc === undefined ? "" : wartosc),
            max: String(max), min: String(min), skok: String(skok),
            zmienna: zmienna === "1",
            nazwa: String(nazwaOpcji === undefined ? "" : nazwaOpcji),
            opis: Panel.zKodow(opisOpcji),
            values: String(values === undefined ? "" : values),
            typ: parseInt(typ, 10) || 0,
            xpos: parseInt(xpos, 10) || 0,
            ypos: parseInt(ypos, 10) || 0,
            klucz: String(key === undefined ? "" : key),
            kontrola: String(kontrola === undefined ? "" : kontrola)
        });
    }

    function get_vars() {
        var lista = [];
        for (var i = 0; i < opcje.count; ++i)
            lista.push({ typ: opcje.get(i).typ, wartosc: opcje.get(i).wartosc });
        return Panel.listaWartosci(lista);
    }

    onPlayingChanged: if (playing && aktywna < 0) aktywna = nastepna(-1, 1)

    // The next card the keys can change, from `od` in the direction, round.
    function nastepna(od, kierunek) {
        for (var n = 1; n <= opcje.count; ++n) {
            var i = ((od + kierunek * n) % opcje.count + opcje.count) % opcje.count;
            if (karty.itemAt(i) && karty.itemAt(i).visible && karty.itemAt(i).edytowalna)
                return i;
        }
        return -1;
    }

    Keys.onPressed: (event) => {
        var karta = aktywna >= 0 ? karty.itemAt(aktywna) : null;
        switch (event.key) {
        case Qt.Key_Tab:
            aktywna = nastepna(aktywna, 1);
            break;
        case Qt.Key_Backtab:
            aktywna = nastepna(aktywna < 0 ? 0 : aktywna, -1);
            break;
        case Qt.Key_Left:
        case Qt.Key_Minus:
            if (karta) karta.krok(-1);
            break;
        case Qt.Key_Right:
        case Qt.Key_Plus:
            if (karta) karta.krok(1);
            break;
        case Qt.Key_Home:
            if (karta) karta.skrajna(false);
            break;
        case Qt.Key_End:
            if (karta) karta.skrajna(true);
            break;
        case Qt.Key_Space:
            if (karta) karta.przelacz();
            break;
        default:
            return;
        }
        event.accepted = true;
    }

    // The paper inside the wooden frame.
    Rectangle {
        anchors.fill: parent
        anchors.margins: 8
        radius: 12
        color: Styl.papier
        border.width: 1
        border.color: Styl.drewnoCiemne
    }

    // The exercise on a small chalkboard: its name and what it is about.
    Rectangle {
        x: 20
        y: 16
        width: 860
        height: 120
        radius: 12
        gradient: Gradient {
            GradientStop { position: 0; color: Styl.drewnoJasne }
            GradientStop { position: 1; color: Styl.drewno }
        }
        border.width: 1
        border.color: Styl.drewnoCiemne

        Rectangle {
            anchors.fill: parent
            anchors.margins: 8
            radius: 6
            gradient: Gradient {
                GradientStop { position: 0; color: Styl.tablica }
                GradientStop { position: 1; color: Styl.tablicaCiemna }
            }

            Text {
                objectName: "nazwa"
                x: 18
                y: 8
                width: parent.width - 36 - (znakUstawien.visible ? znakUstawien.width + 12 : 0)
                text: panel.nazwa
                color: Styl.kreda
                font.family: Styl.pismo
                font.bold: true
                font.pixelSize: 26
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 16
                elide: Text.ElideRight
            }
            Rectangle {
                id: znakUstawien
                visible: panel.bezLimitu
                anchors.right: parent.right
                anchors.rightMargin: 14
                y: 12
                width: napisBezLimitu.implicitWidth + 18
                height: 24
                radius: 12
                color: "transparent"
                border.width: 1.5
                border.color: Styl.swiatlo
                Text {
                    id: napisBezLimitu
                    anchors.centerIn: parent
                    text: "Czas bez limitu"
                    color: Styl.swiatlo
                    font.family: Styl.pismo
                    font.bold: true
                    font.pixelSize: 12
                }
            }
            Text {
                objectName: "opis"
                x: 18
                y: 44
                width: parent.width - 36
                height: parent.height - 50
                text: panel.opis
                textFormat: Text.PlainText
                wrapMode: Text.WordWrap
                elide: Text.ElideRight
                maximumLineCount: 3
                color: Styl.kreda
                opacity: 0.92
                font.family: Styl.pismo
                font.pixelSize: 15
                lineHeight: 1.1
            }
        }
    }

    Repeater {
        id: karty
        model: opcje
        OpcjaPanelu {
            required property int index
            required property var model
            x: model.xpos
            y: model.ypos
            visible: model.typ < Panel.TYP_UKRYTY
            typ: model.typ
            wartosc: model.wartosc
            min: model.min
            max: model.max
            skok: model.skok
            nazwa: model.nazwa
            values: model.values
            kontrola: model.kontrola
            zmienna: model.zmienna
            bezLimituWUstawieniach: panel.bezLimitu
            aktywna: index === panel.aktywna
            onWskazana: panel.aktywna = index
            onZmieniono: (nowa) => opcje.setProperty(index, "wartosc", nowa)
        }
    }

    // What the card in use is for, and how the keys work.
    Text {
        objectName: "opisOpcji"
        x: 28
        y: 548
        width: 844
        height: 20
        verticalAlignment: Text.AlignVCenter
        text: panel.aktywna >= 0 && panel.aktywna < opcje.count ? opcje.get(panel.aktywna).opis : ""
        color: Styl.atrament
        font.family: Styl.pismo
        font.bold: true
        font.pixelSize: 13
        elide: Text.ElideRight
    }
    Text {
        x: 28
        y: 570
        width: 844
        height: 18
        verticalAlignment: Text.AlignVCenter
        text: "Tab: następna opcja   ← →: zmiana   Spacja: bez limitu   Dalej: gotowe"
        color: Styl.tusz
        opacity: 0.7
        font.family: Styl.pismo
        font.pixelSize: 11
    }
}
