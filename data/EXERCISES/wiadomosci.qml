import QtQuick

// The desk's message badge: an envelope taped to the welcome board. With a new
// message from the makers (SetCzyWiadomosc("1")) it glows and wears a red
// mark; the program opens the message on a click, which the host reports.
// The program's calls SetTyp and SetCzyWiadomosc reach setTyp and setCzyWiadomosc.
Item {
    id: root
    width: 138
    height: 188

    property bool playing: false
    property string typ: "0"
    property bool nowa: false

    function setTyp(t) {
        typ = String(t);
    }

    function setCzyWiadomosc(v) {
        nowa = String(v) === "1";
    }

    // the glow behind the envelope while a message waits
    Rectangle {
        id: blask
        objectName: "blask"
        x: (root.width - width) / 2
        y: 38
        width: 128
        height: 100
        radius: 50
        color: "#FFE27A"
        visible: root.nowa
        opacity: 0.35

        SequentialAnimation on opacity {
            running: root.nowa
            loops: Animation.Infinite
            NumberAnimation { to: 0.75; duration: 900; easing.type: Easing.InOutSine }
            NumberAnimation { to: 0.3; duration: 900; easing.type: Easing.InOutSine }
        }
    }

    Item {
        id: koperta
        objectName: "koperta"
        x: 19
        y: 56
        width: 100
        height: 66
        // taped slightly askew, like the note beside it on the board
        rotation: -5

        Rectangle {
            x: 3
            y: 4
            width: parent.width
            height: parent.height
            radius: 6
            color: "#000000"
            opacity: 0.25
        }

        Rectangle {
            anchors.fill: parent
            radius: 6
            color: root.nowa ? "#FFF8E1" : "#E9EEF0"
            border.width: 2
            border.color: root.nowa ? "#E0A526" : "#B8C4CA"
        }

        // the flap: two edges meeting in the middle
        Repeater {
            model: [1, -1]
            Rectangle {
                required property int modelData
                x: parent.width / 2 - width / 2 + modelData * 24
                y: 18
                width: 62
                height: 2
                color: root.nowa ? "#E0A526" : "#B8C4CA"
                rotation: modelData * 33
            }
        }

        // a strip of tape holding the envelope to the board
        Rectangle {
            x: parent.width / 2 - width / 2
            y: -7
            width: 34
            height: 13
            rotation: 4
            color: "#F3E3A0"
            opacity: 0.85
            border.width: 1
            border.color: "#D9C27A"
        }

        Rectangle {
            objectName: "znak"
            x: parent.width - 18
            y: -12
            width: 28
            height: 28
            radius: 14
            color: "#D23C2E"
            border.width: 2
            border.color: "#FFFFFF"
            visible: root.nowa

            Text {
                anchors.centerIn: parent
                text: "!"
                font.family: "DejaVu Sans"
                font.bold: true
                font.pixelSize: 17
                color: "#FFFFFF"
            }
        }
    }

    Text {
        objectName: "napis"
        y: 132
        width: root.width
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        text: root.nowa ? "Nowa wiadomość!" : "Wiadomości"
        font.family: "DejaVu Sans"
        font.bold: root.nowa
        font.pixelSize: 14
        color: root.nowa ? "#FFE27A" : "#DDE8E1"
    }
}
