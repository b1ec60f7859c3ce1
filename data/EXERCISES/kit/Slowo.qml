import QtQuick
import "styl.js" as Styl

// A word chip: a word on a paper tile that the player marks with a click
// (`zaznaczone`: a tick and a fill in `kolorZaznaczenia`, blue unless the
// exercise says otherwise). After the check `stan` marks it
// "dobrze", "zle" or "brak" (a word the player should have marked: amber
// outline); `przygaszone` dims a chip that plays no part in the review.
// `wzorzec` is the text the type is sized for: chips that share their
// longest text write every word in one size.
Item {
    id: slowo
    width: 190
    height: 56

    property string tekst: ""
    property bool zaznaczone: false
    property string stan: ""
    property bool wyrozniony: false
    property bool przygaszone: false
    property string czcionka: Styl.pismo
    property color kolorPisma: Styl.atrament
    property color kolorZaznaczenia: Styl.zaznaczenie
    property string wzorzec: tekst

    signal klikniety()

    opacity: przygaszone ? 0.45 : 1
    Behavior on opacity { NumberAnimation { duration: Styl.srednio } }

    onStanChanged: {
        if (stan === "zle")
            drganie.restart();
        else if (stan === "dobrze")
            skok.restart();
    }

    Rectangle {
        x: 2
        y: 4
        width: parent.width
        height: parent.height
        radius: height / 2
        color: "#000000"
        opacity: 0.12
    }

    Rectangle {
        id: plytka
        width: slowo.width
        height: slowo.height
        radius: height / 2
        border.width: slowo.stan !== "" || slowo.zaznaczone ? 4 : 2
        border.color: slowo.stan === "dobrze" ? Styl.dobrze
                    : slowo.stan === "zle" ? Styl.zle
                    : slowo.stan === "brak" ? Styl.pominiete
                    : slowo.zaznaczone ? slowo.kolorZaznaczenia
                    : mysz.containsMouse ? Styl.drewno : Styl.papierCien
        color: slowo.stan === "dobrze" ? Styl.dobrzeTlo
             : slowo.stan === "zle" ? Styl.zleTlo
             : slowo.zaznaczone ? Qt.tint(Styl.papier, Qt.rgba(slowo.kolorZaznaczenia.r, slowo.kolorZaznaczenia.g, slowo.kolorZaznaczenia.b, 0.2))
             : Styl.papier
        Behavior on color { ColorAnimation { duration: Styl.krotko } }

        TextMetrics {
            id: miara
            font.family: slowo.czcionka
            font.bold: true
            font.pixelSize: 100
            text: slowo.wzorzec
        }

        Text {
            // as wide with the mark as without it, so marking a chip moves
            // its word aside instead of shrinking it
            readonly property real miejsceZnaczka: znaczek.x + znaczek.width + 6
            readonly property real miejsceNaPismo: plytka.width - miejsceZnaczka - 14
            anchors.fill: parent
            anchors.leftMargin: znaczek.visible ? miejsceZnaczka : (miejsceZnaczka + 14) / 2
            anchors.rightMargin: znaczek.visible ? 14 : (miejsceZnaczka + 14) / 2
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            text: slowo.tekst
            color: slowo.kolorPisma
            font.family: slowo.czcionka
            font.bold: true
            font.pixelSize: Math.max(11, Math.min(Math.round(slowo.height * 0.45),
                                                  Math.floor(100 * miejsceNaPismo / Math.max(1, miara.advanceWidth))))
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 11
        }

        Rectangle {
            // the mark: a round badge with a tick (or a cross when wrong)
            id: znaczek
            x: 7
            anchors.verticalCenter: parent.verticalCenter
            width: Math.round(parent.height * 0.56)
            height: width
            radius: width / 2
            visible: slowo.zaznaczone || slowo.stan === "dobrze" || slowo.stan === "zle"
            color: slowo.stan === "zle" ? Styl.zle : slowo.stan === "dobrze" ? Styl.dobrze : slowo.kolorZaznaczenia
            Text {
                anchors.centerIn: parent
                text: slowo.stan === "zle" ? "✗" : "✓"
                color: "#FFFFFF"
                font.family: Styl.pismo
                font.bold: true
                font.pixelSize: parent.height * 0.7
            }
        }
    }

    Rectangle {
        anchors.fill: plytka
        anchors.margins: -6
        radius: height / 2
        color: "transparent"
        border.width: 3
        border.color: Styl.wyroznienie
        visible: slowo.wyrozniony
    }

    MouseArea {
        id: mysz
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: slowo.klikniety()
    }

    SequentialAnimation {
        id: drganie
        NumberAnimation { target: plytka; property: "x"; to: -6; duration: 60 }
        NumberAnimation { target: plytka; property: "x"; to: 5; duration: 80 }
        NumberAnimation { target: plytka; property: "x"; to: 0; duration: 60 }
    }

    SequentialAnimation {
        id: skok
        NumberAnimation { target: plytka; property: "scale"; to: 1.08; duration: 120; easing.type: Easing.OutQuad }
        NumberAnimation { target: plytka; property: "scale"; to: 1; duration: 200; easing.type: Easing.OutBack }
    }
}
