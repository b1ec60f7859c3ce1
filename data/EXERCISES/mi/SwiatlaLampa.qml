import QtQuick
import "../kit/styl.js" as Styl

// One round lamp of "Kolorowe światła": coloured glass in a wooden socket,
// dim until `zapalona` or a click's short flash (`blysnij`) lights it with a
// glow round it. Its number (the digit key that presses it) is written on
// the socket.
Item {
    id: lampa
    width: 120
    height: 120

    property color kolor: "#E53935"
    property int numer: 1
    property bool zapalona: false
    property bool wyrozniona: false
    property bool klikalna: false

    property real swiatlo: zapalona ? 1 : 0
    property real blask: 0
    readonly property real jasnosc: Math.max(swiatlo, blask)

    signal klikniety()

    Behavior on swiatlo { NumberAnimation { duration: 90 } }

    // The dim colour going towards the lit one as the lamp brightens.
    function odcien(ciemny, jasny) {
        return Qt.tint(ciemny, Qt.rgba(jasny.r, jasny.g, jasny.b, jasnosc));
    }

    function blysnij() {
        blysk.restart();
    }

    SequentialAnimation {
        id: blysk
        NumberAnimation { target: lampa; property: "blask"; to: 1; duration: 60 }
        PauseAnimation { duration: 200 }
        NumberAnimation { target: lampa; property: "blask"; to: 0; duration: 220 }
    }

    Repeater {
        // the glow of a lit lamp, fading outwards
        model: [[1.55, 0.16], [1.3, 0.26]]
        Rectangle {
            required property var modelData
            anchors.centerIn: parent
            width: lampa.width * modelData[0]
            height: width
            radius: width / 2
            color: lampa.kolor
            opacity: modelData[1] * lampa.jasnosc
            scale: 0.85 + 0.15 * lampa.jasnosc
        }
    }

    Rectangle {
        x: 3
        y: 6
        width: parent.width
        height: parent.height
        radius: width / 2
        color: "#000000"
        opacity: 0.18
    }

    Rectangle {
        // the wooden socket
        anchors.fill: parent
        radius: width / 2
        border.width: 2
        border.color: Styl.drewnoCiemne
        gradient: Gradient {
            GradientStop { position: 0; color: Styl.drewnoJasne }
            GradientStop { position: 1; color: Styl.drewno }
        }
    }

    Rectangle {
        id: szklo
        anchors.centerIn: parent
        width: parent.width - 18
        height: width
        radius: width / 2
        scale: mysz.pressed ? 0.95 : 1
        border.width: 2
        border.color: Qt.darker(lampa.kolor, 1.8)
        gradient: Gradient {
            GradientStop { position: 0; color: lampa.odcien(Qt.darker(lampa.kolor, 1.45), Qt.lighter(lampa.kolor, 1.55)) }
            GradientStop { position: 1; color: lampa.odcien(Qt.darker(lampa.kolor, 2.1), lampa.kolor) }
        }

        Rectangle {
            // the shine on the glass
            x: parent.width * 0.2
            y: parent.height * 0.1
            width: parent.width * 0.42
            height: parent.height * 0.26
            radius: height / 2
            rotation: -25
            color: "#FFFFFF"
            opacity: 0.22 + 0.3 * lampa.jasnosc
        }
    }

    Rectangle {
        // the number, on a cream tag at the bottom of the socket
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height - height / 2 - 6
        width: 30
        height: 30
        radius: 15
        color: Styl.papier
        border.width: 2
        border.color: Styl.drewnoCiemne
        Text {
            anchors.centerIn: parent
            text: String(lampa.numer)
            color: Styl.tusz
            font.family: Styl.pismo
            font.bold: true
            font.pixelSize: 17
        }
    }

    Rectangle {
        anchors.fill: parent
        anchors.margins: -7
        radius: width / 2
        color: "transparent"
        border.width: 4
        border.color: Styl.wyroznienie
        visible: lampa.wyrozniona
    }

    MouseArea {
        id: mysz
        anchors.fill: parent
        enabled: lampa.klikalna
        cursorShape: lampa.klikalna ? Qt.PointingHandCursor : Qt.ArrowCursor
        onClicked: lampa.klikniety()
    }
}
