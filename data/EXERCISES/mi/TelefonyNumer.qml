import QtQuick
import "../kit/styl.js" as Styl

// A phone number of exercise 12 as a row of digit cells in groups of three:
// what was typed so far, the next cell ringed while `kursor`; with `wzor`
// set (the review) every cell turns green or red.
Row {
    id: numer
    spacing: 4

    property var cyfry: []          // the digits typed
    property int dlugosc: 0
    property var wzor: []           // the right number; empty: no review
    property bool kursor: false
    property int bok: 40
    property string czcionka: Styl.pismo
    property color kolorPisma: Styl.atrament

    Repeater {
        model: numer.dlugosc
        Item {
            id: miejsce
            required property int index
            readonly property bool wpisana: index < numer.cyfry.length
            readonly property string stan: numer.wzor.length === 0 ? ""
                                         : wpisana && numer.cyfry[index] === numer.wzor[index] ? "dobrze" : "zle"
            // a wider gap after every third digit
            width: numer.bok + (index % 3 === 2 && index < numer.dlugosc - 1 ? numer.bok * 0.35 : 0)
            height: Math.round(numer.bok * 1.3)

            Rectangle {
                width: numer.bok
                height: parent.height
                radius: 6
                color: miejsce.stan === "dobrze" ? Styl.dobrzeTlo : miejsce.stan === "zle" ? Styl.zleTlo : Styl.papier
                border.width: miejsce.stan !== "" || (numer.kursor && miejsce.index === numer.cyfry.length) ? 3 : 2
                border.color: miejsce.stan === "dobrze" ? Styl.dobrze
                            : miejsce.stan === "zle" ? Styl.zle
                            : numer.kursor && miejsce.index === numer.cyfry.length ? Styl.wyroznienie : Styl.papierCien
                Behavior on color { ColorAnimation { duration: Styl.krotko } }

                Text {
                    anchors.centerIn: parent
                    text: miejsce.wpisana ? String(numer.cyfry[miejsce.index]) : ""
                    color: numer.kolorPisma
                    font.family: numer.czcionka
                    font.bold: true
                    font.pixelSize: Math.round(numer.bok * 0.78)
                    scale: text === "" ? 0.3 : 1
                    Behavior on scale { NumberAnimation { duration: Styl.krotko; easing.type: Easing.OutBack } }
                }
            }
        }
    }
}
