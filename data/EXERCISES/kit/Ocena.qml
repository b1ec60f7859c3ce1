import QtQuick
import ".."
import "styl.js" as Styl

// The feedback after the check: a round badge pops up beside a paper label
// with the result's text. WIN: a tick on green with sparkles; NEUTRAL: a
// half-filled star on amber; LOST: a gentle "once more" arrow on coral.
Item {
    id: ocena
    width: 400
    height: 104
    visible: wynik !== ""

    property string wynik: ""       // "", "WIN", "NEUTRAL" or "LOST"
    property string tekst: ""

    readonly property color kolor: wynik === "WIN" ? Styl.dobrze : wynik === "NEUTRAL" ? Styl.pominiete : "#E2694F"

    onWynikChanged: {
        if (wynik === "")
            return;
        znak.requestPaint();
        pojawienie.restart();
        if (wynik === "WIN") {
            for (var i = 0; i < iskry.count; ++i)
                iskry.itemAt(i).zablysnij();
        }
    }

    Rectangle {
        id: etykieta
        x: 70
        y: 22
        width: ocena.width - 80
        height: 60
        radius: 14
        color: Styl.papier
        border.width: 3
        border.color: ocena.kolor
        opacity: 0

        Text {
            objectName: "tekstOceny"
            anchors.fill: parent
            anchors.leftMargin: 40
            anchors.rightMargin: 12
            verticalAlignment: Text.AlignVCenter
            text: ocena.tekst
            color: Styl.tusz
            font.family: Styl.pismo
            font.bold: true
            font.pixelSize: 24
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 13
        }
    }

    Item {
        id: odznaka
        width: 104
        height: 104
        scale: 0

        Rectangle {
            x: 3
            y: 5
            width: parent.width
            height: parent.height
            radius: width / 2
            color: "#000000"
            opacity: 0.16
        }

        Rectangle {
            anchors.fill: parent
            radius: width / 2
            color: ocena.kolor
            border.width: 5
            border.color: "#FFFFFF"
        }

        Canvas {
            id: znak
            anchors.fill: parent
            onPaint: {
                var ctx = getContext("2d");
                ctx.reset();
                ctx.strokeStyle = "#FFFFFF";
                ctx.fillStyle = "#FFFFFF";
                ctx.lineWidth = 10;
                ctx.lineCap = "round";
                ctx.lineJoin = "round";
                var c = width / 2;
                if (ocena.wynik === "WIN") {
                    ctx.beginPath();
                    ctx.moveTo(c - 24, c + 2);
                    ctx.lineTo(c - 6, c + 20);
                    ctx.lineTo(c + 26, c - 18);
                    ctx.stroke();
                } else if (ocena.wynik === "NEUTRAL") {
                    ctx.beginPath();
                    for (var i = 0; i < 10; ++i) {
                        var r = i % 2 === 0 ? 30 : 13;
                        var a = -Math.PI / 2 + i * Math.PI / 5;
                        ctx.lineTo(c + r * Math.cos(a), c + 2 + r * Math.sin(a));
                    }
                    ctx.closePath();
                    ctx.lineWidth = 4;
                    ctx.stroke();
                    ctx.save();
                    ctx.clip();
                    ctx.fillRect(0, 0, c, height);
                    ctx.restore();
                } else if (ocena.wynik === "LOST") {
                    ctx.beginPath();
                    ctx.arc(c, c + 2, 22, -Math.PI * 0.35, Math.PI * 1.25, false);
                    ctx.stroke();
                    var kx = c + 22 * Math.cos(-Math.PI * 0.35);
                    var ky = c + 2 + 22 * Math.sin(-Math.PI * 0.35);
                    ctx.beginPath();
                    ctx.moveTo(kx + 12, ky - 10);
                    ctx.lineTo(kx + 3, ky + 8);
                    ctx.lineTo(kx - 13, ky - 4);
                    ctx.closePath();
                    ctx.lineWidth = 3;
                    ctx.fill();
                    ctx.stroke();
                }
            }
        }
    }

    Repeater {
        id: iskry
        model: [[-6, -8], [88, -14], [104, 70], [30, 96], [-16, 56]]
        Ozdoba {
            required property var modelData
            required property int index
            x: modelData[0]
            y: modelData[1]
            opoznienie: index * 110
        }
    }

    SequentialAnimation {
        id: pojawienie
        PropertyAction { target: odznaka; property: "scale"; value: 0.2 }
        PropertyAction { target: etykieta; property: "opacity"; value: 0 }
        NumberAnimation { target: odznaka; property: "scale"; to: 1; duration: 380; easing.type: Easing.OutBack; easing.overshoot: 2 }
        ParallelAnimation {
            NumberAnimation { target: etykieta; property: "opacity"; to: 1; duration: Styl.srednio }
            NumberAnimation { target: etykieta; property: "x"; from: 40; to: 70; duration: Styl.srednio; easing.type: Easing.OutCubic }
            SequentialAnimation {
                NumberAnimation { target: odznaka; property: "rotation"; to: ocena.wynik === "LOST" ? -10 : 0; duration: 90 }
                NumberAnimation { target: odznaka; property: "rotation"; to: ocena.wynik === "LOST" ? 8 : 0; duration: 110 }
                NumberAnimation { target: odznaka; property: "rotation"; to: 0; duration: 90 }
            }
        }
    }
}
