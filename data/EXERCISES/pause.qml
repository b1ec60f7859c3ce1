import QtQuick

// The pause screen. startuj("0") lays a translucent veil with a "Pauza" card
// over the exercise, which stays visible beneath; startuj("1") replaces the
// exercise with a calm sky, a dozing owl on a cloud and the same card. A
// click anywhere resumes (the program sees it), and the card says so.
Item {
    id: root
    width: 900
    height: 600

    property bool playing: false
    property bool zakrywa: false
    property bool pokazany: false

    function startuj(tryb) {
        zakrywa = String(tryb) === "1";
        pokazany = true;
    }

    Rectangle {
        objectName: "zaslona"
        anchors.fill: parent
        visible: root.pokazany && !root.zakrywa
        color: "#1B2A41"
        opacity: 0.45
    }

    Rectangle {
        objectName: "tlo"
        anchors.fill: parent
        visible: root.pokazany && root.zakrywa
        gradient: Gradient {
            GradientStop { position: 0; color: "#CBE6F2" }
            GradientStop { position: 1; color: "#EEF5E4" }
        }

        Repeater {
            // soft round lights: [centre x, centre y, diameter]
            model: [[110, 90, 170], [780, 110, 230], [690, 520, 190], [330, 70, 90], [860, 330, 110]]
            Rectangle {
                required property var modelData
                x: modelData[0] - width / 2
                y: modelData[1] - height / 2
                width: modelData[2]
                height: modelData[2]
                radius: width / 2
                color: "#FFFFFF"
                opacity: 0.28
            }
        }

        Obloczek {
            x: 50
            y: 500
        }

        Postac {
            x: 105
            y: 318
            numer: 0
            mina: 3
            cien: false
        }

        Obloczek {
            x: 64
            y: 528
            scale: 0.9
        }

        Repeater {
            model: 3
            Text {
                id: zet
                required property int index
                x: 262 + index * 22
                y: 330 - index * 26
                text: "z"
                font.family: "DejaVu Sans"
                font.bold: true
                font.pixelSize: 22 + index * 8
                color: "#6F8FB0"

                SequentialAnimation on opacity {
                    running: root.pokazany && root.zakrywa
                    loops: Animation.Infinite
                    PropertyAction { value: 0 }
                    PauseAnimation { duration: zet.index * 700 }
                    NumberAnimation { to: 0.85; duration: 900; easing.type: Easing.InOutSine }
                    NumberAnimation { to: 0; duration: 1300; easing.type: Easing.InOutSine }
                    PauseAnimation { duration: (2 - zet.index) * 700 }
                }
            }
        }
    }

    Item {
        id: karta
        objectName: "karta"
        visible: root.pokazany
        width: 400
        height: 272
        x: root.zakrywa ? 360 : (root.width - width) / 2
        y: (root.height - height) / 2

        Rectangle {
            x: 5
            y: 8
            width: parent.width
            height: parent.height
            radius: 32
            color: "#000000"
            opacity: 0.15
        }

        Rectangle {
            anchors.fill: parent
            radius: 32
            border.width: 4
            border.color: "#9CC6D9"
            gradient: Gradient {
                GradientStop { position: 0; color: "#FFFFFF" }
                GradientStop { position: 1; color: "#F4F9FB" }
            }
        }

        Rectangle {
            id: znak
            x: (parent.width - width) / 2
            y: 26
            width: 70
            height: 70
            radius: 35
            color: "#5DA9C9"

            Row {
                anchors.centerIn: parent
                spacing: 10
                Repeater {
                    model: 2
                    Rectangle { width: 11; height: 30; radius: 4; color: "#FFFFFF" }
                }
            }
        }

        Text {
            y: 104
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: "Pauza"
            font.family: "DejaVu Sans"
            font.bold: true
            font.pixelSize: 52
            color: "#35506B"
        }

        Text {
            y: 176
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: "Odpocznij chwilę…"
            font.family: "DejaVu Sans"
            font.pixelSize: 20
            color: "#6A819A"
        }

        Rectangle {
            objectName: "podpowiedz"
            x: (parent.width - width) / 2
            y: 214
            width: wskazowka.implicitWidth + 40
            height: 38
            radius: 19
            color: "#E3F1F7"
            border.width: 2
            border.color: "#9CC6D9"

            Text {
                id: wskazowka
                anchors.centerIn: parent
                text: "Kliknij, aby grać dalej"
                font.family: "DejaVu Sans"
                font.bold: true
                font.pixelSize: 19
                color: "#2E6F8E"
            }

            SequentialAnimation on opacity {
                running: root.pokazany
                loops: Animation.Infinite
                NumberAnimation { to: 0.55; duration: 1100; easing.type: Easing.InOutSine }
                NumberAnimation { to: 1; duration: 1100; easing.type: Easing.InOutSine }
            }
        }

        NumberAnimation on scale {
            running: root.pokazany
            from: 0.9
            to: 1
            duration: 320
            easing.type: Easing.OutBack
        }
    }
}
