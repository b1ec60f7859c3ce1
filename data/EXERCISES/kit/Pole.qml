import QtQuick
import "styl.js" as Styl

// A cell of a board: a dark chalkboard square that can shine (`swieci`, the
// material to remember) and be marked by the player (`zaznaczone`, a blue
// dot). After the check `stan` marks it "dobrze", "zle" or "brak" (missed:
// an amber outline).
Item {
    id: pole
    width: 64
    height: 64

    property bool swieci: false
    property bool zaznaczone: false
    property string stan: ""
    property bool wyrozniona: false

    signal klikniety()

    onStanChanged: {
        if (stan === "zle")
            drganie.restart();
    }

    Rectangle {
        id: plytka
        width: pole.width
        height: pole.height
        radius: Math.min(width, height) * 0.16
        border.width: pole.stan === "" ? 2 : 4
        border.color: pole.stan === "dobrze" ? Styl.dobrze
                    : pole.stan === "zle" ? Styl.zle
                    : pole.stan === "brak" ? Styl.pominiete : Styl.tablicaCiemna
        color: pole.swieci ? Styl.swiatlo
             : pole.stan === "dobrze" ? Styl.dobrzeTlo
             : pole.stan === "zle" ? Styl.zleTlo : Styl.tablica
        Behavior on color { ColorAnimation { duration: Styl.srednio } }

        Rectangle {
            // the glow of a shining cell
            anchors.fill: parent
            anchors.margins: -6
            radius: parent.radius + 6
            color: Styl.swiatlo
            opacity: pole.swieci ? 0.35 : 0
            z: -1
            Behavior on opacity { NumberAnimation { duration: Styl.srednio } }
        }

        Rectangle {
            anchors.centerIn: parent
            width: parent.width * (pole.zaznaczone ? 0.42 : 0)
            height: width
            radius: width / 2
            color: Styl.zaznaczenie
            border.width: 2
            border.color: "#FFFFFF"
            Behavior on width { NumberAnimation { duration: Styl.krotko; easing.type: Easing.OutBack } }
        }
    }

    Rectangle {
        anchors.fill: plytka
        anchors.margins: -6
        radius: plytka.radius + 6
        color: "transparent"
        border.width: 3
        border.color: Styl.wyroznienie
        visible: pole.wyrozniona
    }

    MouseArea {
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onClicked: pole.klikniety()
    }

    SequentialAnimation {
        id: drganie
        NumberAnimation { target: plytka; property: "x"; to: -5; duration: 60 }
        NumberAnimation { target: plytka; property: "x"; to: 5; duration: 80 }
        NumberAnimation { target: plytka; property: "x"; to: 0; duration: 60 }
    }
}
