import QtQuick
import "styl.js" as Styl

// The instruction banner: a small chalkboard in a wooden frame across the
// top of the exercise. A new text wipes the old one off and is written in.
// With `glosnik` a speaker button at its right end has the program read the
// instruction aloud ("SAY"); with `czytaj` each one is read as it is written.
Item {
    id: baner
    width: 860
    height: 72

    property string tekst: ""
    property string pokazany: ""
    property bool glosnik: false
    property bool czytaj: false

    function przeczytaj() {
        if (pokazany !== "")
            host.fscommand("SAY", pokazany);
    }

    onTekstChanged: zmiana.restart()
    Component.onCompleted: pokazany = tekst

    Rectangle {
        x: 3
        y: 5
        width: parent.width
        height: parent.height
        radius: 12
        color: "#000000"
        opacity: 0.16
    }

    Rectangle {
        anchors.fill: parent
        radius: 12
        gradient: Gradient {
            GradientStop { position: 0; color: Styl.drewnoJasne }
            GradientStop { position: 1; color: Styl.drewno }
        }
        border.width: 1
        border.color: Styl.drewnoCiemne
    }

    Rectangle {
        id: tablica
        anchors.fill: parent
        anchors.margins: 8
        radius: 6
        gradient: Gradient {
            GradientStop { position: 0; color: Styl.tablica }
            GradientStop { position: 1; color: Styl.tablicaCiemna }
        }
        clip: true

        Repeater {
            // faint chalk smudges: [x share, y share, width, rotation]
            model: [[0.08, 0.25, 90, -8], [0.7, 0.55, 120, 6], [0.42, 0.15, 70, 3]]
            Rectangle {
                required property var modelData
                x: tablica.width * modelData[0]
                y: tablica.height * modelData[1]
                width: modelData[2]
                height: 10
                radius: 5
                rotation: modelData[3]
                color: Styl.kreda
                opacity: 0.06
            }
        }

        Text {
            id: napis
            objectName: "instrukcja"
            anchors.fill: parent
            anchors.leftMargin: baner.glosnik ? 58 : 18
            anchors.rightMargin: baner.glosnik ? 58 : 18
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            text: baner.pokazany
            color: Styl.kreda
            font.family: Styl.pismo
            font.bold: true
            font.pixelSize: 26
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 15
            elide: Text.ElideRight
        }

        Item {
            // the speaker: a chalk drawing in a ring that lights up under the mouse
            id: glosnik
            objectName: "glosnik"
            anchors.right: parent.right
            anchors.rightMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            width: 42
            height: 42
            visible: baner.glosnik && baner.pokazany !== ""

            Rectangle {
                anchors.fill: parent
                radius: width / 2
                color: myszGlosnika.containsMouse ? Qt.rgba(1, 1, 1, 0.18) : "transparent"
                border.width: 2
                border.color: Styl.kreda
                opacity: myszGlosnika.containsMouse ? 1 : 0.7
            }

            Canvas {
                anchors.fill: parent
                onPaint: {
                    var ctx = getContext("2d");
                    ctx.reset();
                    ctx.fillStyle = Styl.kreda;
                    ctx.strokeStyle = Styl.kreda;
                    ctx.lineWidth = 2.5;
                    ctx.lineCap = "round";
                    ctx.beginPath();
                    ctx.moveTo(10, 17);
                    ctx.lineTo(15, 17);
                    ctx.lineTo(22, 11);
                    ctx.lineTo(22, 31);
                    ctx.lineTo(15, 25);
                    ctx.lineTo(10, 25);
                    ctx.closePath();
                    ctx.fill();
                    for (var fala = 0; fala < 2; ++fala) {
                        ctx.beginPath();
                        ctx.arc(22, 21, 6 + fala * 5, -Math.PI / 4, Math.PI / 4);
                        ctx.stroke();
                    }
                }
            }

            MouseArea {
                id: myszGlosnika
                anchors.fill: parent
                hoverEnabled: true
                cursorShape: Qt.PointingHandCursor
                onClicked: baner.przeczytaj()
            }
        }
    }

    SequentialAnimation {
        id: zmiana
        NumberAnimation { target: napis; property: "opacity"; to: 0; duration: 110 }
        ScriptAction {
            script: {
                baner.pokazany = baner.tekst;
                if (baner.czytaj)
                    baner.przeczytaj();
            }
        }
        ParallelAnimation {
            NumberAnimation { target: napis; property: "opacity"; to: 1; duration: Styl.srednio }
            NumberAnimation { target: napis; property: "anchors.topMargin"; from: 10; to: 0; duration: Styl.srednio; easing.type: Easing.OutCubic }
        }
    }
}
