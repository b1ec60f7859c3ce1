import QtQuick
import "styl.js" as Styl

// A button on cream paper with a wooden rim. It presses down under the
// mouse; `wyrozniony` rings it when the keyboard highlight is on it.
Item {
    id: przycisk
    width: 200
    height: 56

    property string tekst: ""
    property bool wyrozniony: false
    property int rozmiarPisma: 22
    property color kolorPisma: Styl.tusz

    signal klikniety()

    opacity: enabled ? 1 : 0.45

    Rectangle {
        x: 0
        y: 4
        width: parent.width
        height: parent.height
        radius: 14
        color: Styl.drewnoCiemne
        opacity: 0.55
    }

    Rectangle {
        id: twarz
        width: parent.width
        height: parent.height
        y: mysz.pressed ? 3 : 0
        radius: 14
        border.width: 3
        border.color: mysz.containsMouse ? Styl.drewno : Styl.drewnoCiemne
        gradient: Gradient {
            GradientStop { position: 0; color: mysz.containsMouse ? "#FFFFFF" : "#FFFDF6" }
            GradientStop { position: 1; color: "#F1E2C4" }
        }

        Text {
            anchors.fill: parent
            anchors.margins: 6
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            text: przycisk.tekst
            color: przycisk.kolorPisma
            font.family: Styl.pismo
            font.bold: true
            font.pixelSize: przycisk.rozmiarPisma
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 12
        }
    }

    Rectangle {
        anchors.fill: twarz
        anchors.margins: -5
        radius: 18
        color: "transparent"
        border.width: 3
        border.color: Styl.wyroznienie
        visible: przycisk.wyrozniony
    }

    MouseArea {
        id: mysz
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: przycisk.klikniety()
    }
}
