import QtQuick

// A speech bubble whose tail points at the speaker. It covers its parent; the
// box sits at (ramkaX, ramkaY) and grows with its text. The exclamation is
// written large, the sentence after it smaller on its own line.
Item {
    id: dymek

    property string okrzyk: ""
    property string dopisek: ""
    property color kolorDopisku: "#2E8B57"
    property color akcent: "#7E5430"
    property real ramkaX: 0
    property real ramkaY: 0
    property real ramkaSzerokosc: 224
    readonly property real ramkaWysokosc: Math.max(70, tresc.implicitHeight + 30)
    property real ogonX: 0       // the tip of the tail, in the parent's coordinates
    property real ogonY: 0
    property bool ogonZLewej: true
    property bool ogonUGory: false
    property real skala: 1

    transform: Scale {
        origin.x: dymek.ogonX
        origin.y: dymek.ogonY
        xScale: dymek.skala
        yScale: dymek.skala
    }

    onRamkaXChanged: ksztalt.requestPaint()
    onRamkaYChanged: ksztalt.requestPaint()
    onRamkaWysokoscChanged: ksztalt.requestPaint()
    onOgonXChanged: ksztalt.requestPaint()
    onOgonYChanged: ksztalt.requestPaint()
    onAkcentChanged: ksztalt.requestPaint()

    Canvas {
        id: ksztalt
        anchors.fill: parent

        // The tail's base stands a little inside the box, so the box's fill
        // drawn over it hides the joint.
        function ogon(ctx) {
            var bokX = dymek.ogonZLewej ? dymek.ramkaX + 8 : dymek.ramkaX + dymek.ramkaSzerokosc - 8;
            var srodekY = dymek.ogonUGory ? dymek.ramkaY + 34 : dymek.ramkaY + dymek.ramkaWysokosc - 34;
            ctx.beginPath();
            ctx.moveTo(bokX, srodekY - 13);
            ctx.quadraticCurveTo((bokX + dymek.ogonX) / 2, srodekY, dymek.ogonX, dymek.ogonY);
            ctx.quadraticCurveTo((bokX + dymek.ogonX) / 2, srodekY + 6, bokX, srodekY + 13);
            ctx.closePath();
        }

        function ramka(ctx) {
            ctx.beginPath();
            ctx.roundedRect(dymek.ramkaX, dymek.ramkaY, dymek.ramkaSzerokosc, dymek.ramkaWysokosc, 22, 22);
        }

        onPaint: {
            var ctx = getContext("2d");
            ctx.reset();
            ctx.clearRect(0, 0, width, height);
            var tlo = ctx.createLinearGradient(0, dymek.ramkaY, 0, dymek.ramkaY + dymek.ramkaWysokosc);
            tlo.addColorStop(0, "#FFFFFF");
            tlo.addColorStop(1, "#FFF6E6");
            ctx.save();
            ctx.translate(3, 4);
            ctx.fillStyle = "rgba(0,0,0,0.13)";
            ogon(ctx);
            ctx.fill();
            ramka(ctx);
            ctx.fill();
            ctx.restore();
            ctx.lineWidth = 3;
            ctx.lineJoin = "round";
            ctx.strokeStyle = dymek.akcent;
            ctx.fillStyle = tlo;
            ogon(ctx);
            ctx.fill();
            ctx.stroke();
            ramka(ctx);
            ctx.fill();
            ctx.stroke();
            ogon(ctx);
            ctx.fill();
        }
    }

    Column {
        id: tresc
        x: dymek.ramkaX + 16
        y: dymek.ramkaY + 15
        width: dymek.ramkaSzerokosc - 32
        spacing: 6

        Text {
            objectName: "okrzyk"
            width: parent.width
            text: dymek.okrzyk
            font.family: "DejaVu Sans"
            font.pixelSize: dymek.okrzyk.length > 16 ? 22 : 25
            font.bold: true
            color: "#2B2B3A"
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignHCenter
        }

        Text {
            objectName: "dopisek"
            width: parent.width
            visible: text !== ""
            text: dymek.dopisek
            font.family: "DejaVu Sans"
            font.pixelSize: 16
            font.bold: true
            color: dymek.kolorDopisku
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignHCenter
        }
    }
}
