import QtQuick
import "styl.js" as Styl

// A card: cream paper on its face, chalkboard green with a chalk pattern on
// its back. `odkryta` turns it over with a short flip. What the face shows
// is the card's content (its children). After the check `stan` marks it
// "dobrze" (green), "zle" (red, with a shake) or "brak" (an amber outline:
// the player missed it).
Item {
    id: karta
    width: 80
    height: 100

    property bool odkryta: true
    property string stan: ""
    property bool wyrozniona: false
    property color kolorTwarzy: Styl.papier
    property real obrot: odkryta ? 0 : 180   // degrees, 0 face up
    default property alias tresc: twarz.data

    signal klikniety()

    Behavior on obrot { NumberAnimation { duration: Styl.srednio; easing.type: Easing.InOutQuad } }

    onStanChanged: {
        if (stan === "zle")
            potrzasniecie.restart();
        else if (stan === "dobrze")
            podskok.restart();
    }

    Item {
        id: cialo
        width: karta.width
        height: karta.height
        transform: Scale {
            origin.x: karta.width / 2
            xScale: Math.max(0.02, Math.abs(Math.cos(karta.obrot * Math.PI / 180)))
        }

        Rectangle {
            x: 2
            y: 4
            width: parent.width
            height: parent.height
            radius: 10
            color: "#000000"
            opacity: 0.14
        }

        Rectangle {
            id: twarz
            anchors.fill: parent
            visible: karta.obrot < 90
            radius: 10
            color: karta.stan === "dobrze" ? Styl.dobrzeTlo : karta.stan === "zle" ? Styl.zleTlo : karta.kolorTwarzy
            border.width: karta.stan === "" ? 2 : 4
            border.color: karta.stan === "dobrze" ? Styl.dobrze
                        : karta.stan === "zle" ? Styl.zle
                        : karta.stan === "brak" ? Styl.pominiete : Styl.papierCien
            Behavior on color { ColorAnimation { duration: Styl.krotko } }
        }

        Rectangle {
            anchors.fill: parent
            visible: karta.obrot >= 90
            radius: 10
            border.width: 3
            border.color: Styl.drewno
            gradient: Gradient {
                GradientStop { position: 0; color: Styl.tablica }
                GradientStop { position: 1; color: Styl.tablicaCiemna }
            }

            Rectangle {
                anchors.centerIn: parent
                width: Math.min(parent.width, parent.height) * 0.42
                height: width
                rotation: 45
                color: "transparent"
                border.width: 2
                border.color: Styl.kreda
                opacity: 0.35
            }
            Rectangle {
                anchors.centerIn: parent
                width: Math.min(parent.width, parent.height) * 0.18
                height: width
                radius: width / 2
                color: Styl.kreda
                opacity: 0.3
            }
        }

        Rectangle {
            anchors.fill: parent
            anchors.margins: -6
            radius: 15
            color: "transparent"
            border.width: 3
            border.color: Styl.wyroznienie
            visible: karta.wyrozniona
        }
    }

    MouseArea {
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onClicked: karta.klikniety()
    }

    SequentialAnimation {
        id: potrzasniecie
        NumberAnimation { target: cialo; property: "x"; to: -7; duration: 60 }
        NumberAnimation { target: cialo; property: "x"; to: 6; duration: 80 }
        NumberAnimation { target: cialo; property: "x"; to: -4; duration: 70 }
        NumberAnimation { target: cialo; property: "x"; to: 0; duration: 60 }
    }

    SequentialAnimation {
        id: podskok
        NumberAnimation { target: cialo; property: "y"; to: -8; duration: 120; easing.type: Easing.OutQuad }
        NumberAnimation { target: cialo; property: "y"; to: 0; duration: 180; easing.type: Easing.OutBounce }
    }
}
