import QtQuick

// A small sparkle (a four-pointed star) or a heart that twinkles around the
// assistant while it comments.
Item {
    id: ozdoba
    width: 26
    height: 26
    opacity: 0
    scale: 0.3

    property bool serce: false
    property color kolor: "#FFD23F"
    property int opoznienie: 0
    property real uniesienie: 0    // a heart floats up as it fades

    transform: Translate { y: ozdoba.uniesienie }

    function zablysnij() {
        blysk.restart();
    }

    Canvas {
        anchors.fill: parent
        onPaint: {
            var ctx = getContext("2d");
            ctx.reset();
            var c = width / 2;
            ctx.beginPath();
            if (ozdoba.serce) {
                ctx.moveTo(c, height * 0.86);
                ctx.bezierCurveTo(-c * 0.2, height * 0.45, c * 0.45, -height * 0.05, c, height * 0.28);
                ctx.bezierCurveTo(c * 1.55, -height * 0.05, c * 2.2, height * 0.45, c, height * 0.86);
            } else {
                ctx.moveTo(c, 0);
                ctx.quadraticCurveTo(c, c, width, c);
                ctx.quadraticCurveTo(c, c, c, height);
                ctx.quadraticCurveTo(c, c, 0, c);
                ctx.quadraticCurveTo(c, c, c, 0);
            }
            ctx.closePath();
            ctx.fillStyle = ozdoba.kolor;
            ctx.fill();
            ctx.lineWidth = 1.5;
            ctx.strokeStyle = Qt.darker(ozdoba.kolor, 1.3);
            ctx.stroke();
        }
    }

    SequentialAnimation {
        id: blysk
        loops: 2
        PauseAnimation { duration: ozdoba.opoznienie }
        ParallelAnimation {
            NumberAnimation { target: ozdoba; property: "opacity"; to: 1; duration: 220 }
            NumberAnimation { target: ozdoba; property: "scale"; to: 1.1; duration: 260; easing.type: Easing.OutBack }
        }
        PauseAnimation { duration: 320 }
        ParallelAnimation {
            NumberAnimation { target: ozdoba; property: "opacity"; to: 0; duration: 380 }
            NumberAnimation { target: ozdoba; property: "scale"; to: 0.5; duration: 380 }
            NumberAnimation { target: ozdoba; property: "uniesienie"; to: ozdoba.serce ? -26 : 0; duration: 380 }
        }
        PropertyAction { target: ozdoba; property: "uniesienie"; value: 0 }
    }
}
