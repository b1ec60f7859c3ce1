import QtQuick
import "../kit/styl.js" as Styl

// The picture on the face of a card of exercise 2: a coloured shape or a
// smiling face drawn on a canvas, or a digit or letter in a coloured ring.
// `obrazek` is { zestaw, wzor, kolor } as pary.js draws it.
Item {
    id: rysunek

    property var obrazek: null

    readonly property bool napis: obrazek !== null && obrazek !== undefined && (obrazek.zestaw === "cyfry" || obrazek.zestaw === "litery")

    onObrazekChanged: plotno.requestPaint()

    Rectangle {
        anchors.centerIn: parent
        width: Math.min(parent.width, parent.height) * 0.9
        height: width
        radius: width / 2
        visible: rysunek.napis
        color: rysunek.napis ? Qt.lighter(rysunek.obrazek.kolor, 1.75) : "transparent"
        border.width: Math.max(2, width * 0.06)
        border.color: rysunek.napis ? rysunek.obrazek.kolor : "transparent"

        Text {
            anchors.fill: parent
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            text: rysunek.napis ? rysunek.obrazek.wzor : ""
            color: rysunek.napis ? Qt.darker(rysunek.obrazek.kolor, 1.25) : "transparent"
            font.family: Styl.pismo
            font.bold: true
            font.pixelSize: parent.height * (text.length > 1 ? 0.5 : 0.64)
        }
    }

    Canvas {
        id: plotno
        anchors.centerIn: parent
        width: Math.min(parent.width, parent.height)
        height: width
        visible: !rysunek.napis
        onWidthChanged: requestPaint()

        onPaint: {
            var ctx = getContext("2d");
            ctx.reset();
            var o = rysunek.obrazek;
            if (!o || rysunek.napis || width <= 0)
                return;
            ctx.save();
            ctx.scale(width / 100, height / 100);
            ctx.fillRule = Qt.WindingFill;
            ctx.lineJoin = "round";
            ctx.lineCap = "round";
            if (o.zestaw === "buzki")
                buzka(ctx, o.wzor, o.kolor);
            else
                figura(ctx, o.wzor, o.kolor);
            ctx.restore();
        }

        // Fills the current path in `kolor` with a darker outline.
        function wypelnij(ctx, kolor) {
            ctx.fillStyle = kolor;
            ctx.fill();
            ctx.lineWidth = 3;
            ctx.strokeStyle = Qt.darker(kolor, 1.4);
            ctx.stroke();
        }

        function wielokat(ctx, boki, r, obrot, srodekY) {
            ctx.beginPath();
            for (var i = 0; i < boki; ++i) {
                var a = obrot + i * 2 * Math.PI / boki;
                ctx.lineTo(50 + r * Math.cos(a), srodekY + r * Math.sin(a));
            }
            ctx.closePath();
        }

        function figura(ctx, ksztalt, kolor) {
            ctx.beginPath();
            switch (ksztalt) {
            case "kolo":
                ctx.arc(50, 50, 32, 0, 2 * Math.PI);
                break;
            case "kwadrat":
                ctx.rect(20, 20, 60, 60);
                break;
            case "trojkat":
                wielokat(ctx, 3, 40, -Math.PI / 2, 58);
                break;
            case "gwiazda":
                for (var i = 0; i < 10; ++i) {
                    var r = i % 2 === 0 ? 38 : 16;
                    var a = -Math.PI / 2 + i * Math.PI / 5;
                    ctx.lineTo(50 + r * Math.cos(a), 52 + r * Math.sin(a));
                }
                ctx.closePath();
                break;
            case "serce":
                ctx.moveTo(50, 82);
                ctx.bezierCurveTo(12, 58, 14, 22, 34, 22);
                ctx.bezierCurveTo(44, 22, 50, 30, 50, 36);
                ctx.bezierCurveTo(50, 30, 56, 22, 66, 22);
                ctx.bezierCurveTo(86, 22, 88, 58, 50, 82);
                ctx.closePath();
                break;
            case "romb":
                ctx.moveTo(50, 12);
                ctx.lineTo(78, 50);
                ctx.lineTo(50, 88);
                ctx.lineTo(22, 50);
                ctx.closePath();
                break;
            case "szesciokat":
                wielokat(ctx, 6, 36, 0, 50);
                break;
            case "ksiezyc":
                ctx.arc(60, 50, 38, 0.5 * Math.PI, 1.5 * Math.PI, false);
                ctx.bezierCurveTo(46, 32, 46, 68, 60, 88);
                ctx.closePath();
                break;
            case "krzyz":
                ctx.moveTo(40, 16);
                ctx.lineTo(60, 16);
                ctx.lineTo(60, 40);
                ctx.lineTo(84, 40);
                ctx.lineTo(84, 60);
                ctx.lineTo(60, 60);
                ctx.lineTo(60, 84);
                ctx.lineTo(40, 84);
                ctx.lineTo(40, 60);
                ctx.lineTo(16, 60);
                ctx.lineTo(16, 40);
                ctx.lineTo(40, 40);
                ctx.closePath();
                break;
            case "kropla":
                ctx.moveTo(50, 12);
                ctx.bezierCurveTo(60, 32, 76, 46, 76, 62);
                ctx.arc(50, 62, 26, 0, Math.PI, false);
                ctx.bezierCurveTo(24, 46, 40, 32, 50, 12);
                ctx.closePath();
                break;
            case "kwiatek":
                for (var p = 0; p < 5; ++p) {
                    var ap = -Math.PI / 2 + p * 2 * Math.PI / 5;
                    ctx.moveTo(50 + 22 * Math.cos(ap) + 15, 50 + 22 * Math.sin(ap));
                    ctx.arc(50 + 22 * Math.cos(ap), 50 + 22 * Math.sin(ap), 15, 0, 2 * Math.PI);
                }
                wypelnij(ctx, kolor);
                ctx.beginPath();
                ctx.arc(50, 50, 12, 0, 2 * Math.PI);
                wypelnij(ctx, "#FFD23F");
                return;
            case "strzalka":
                ctx.moveTo(14, 40);
                ctx.lineTo(52, 40);
                ctx.lineTo(52, 20);
                ctx.lineTo(86, 50);
                ctx.lineTo(52, 80);
                ctx.lineTo(52, 60);
                ctx.lineTo(14, 60);
                ctx.closePath();
                break;
            case "pierscien":
                ctx.arc(50, 50, 34, 0, 2 * Math.PI);
                ctx.lineWidth = 16;
                ctx.strokeStyle = kolor;
                ctx.stroke();
                return;
            case "chmurka":
                // puffs without an outline, so they merge into one cloud
                ctx.fillStyle = kolor;
                var puchy = [[32, 58, 17], [52, 42, 22], [70, 58, 16]];
                for (var c = 0; c < puchy.length; ++c) {
                    ctx.beginPath();
                    ctx.arc(puchy[c][0], puchy[c][1], puchy[c][2], 0, 2 * Math.PI);
                    ctx.fill();
                }
                ctx.fillRect(32, 56, 38, 19);
                return;
            case "blyskawica":
                ctx.moveTo(58, 10);
                ctx.lineTo(26, 56);
                ctx.lineTo(48, 56);
                ctx.lineTo(40, 90);
                ctx.lineTo(76, 42);
                ctx.lineTo(54, 42);
                ctx.closePath();
                break;
            }
            wypelnij(ctx, kolor);
        }

        // Face `nr`: its eyes and its mouth together tell it apart, besides
        // its colour.
        function buzka(ctx, nr, kolor) {
            var oczy = ["kropki", "mrugniecie", "luki", "okulary", "gwiazdki"][nr % 5];
            var usta = ["usmiech", "szeroki", "o"][Math.floor(nr / 5) % 3];
            ctx.beginPath();
            ctx.arc(50, 50, 38, 0, 2 * Math.PI);
            wypelnij(ctx, kolor);
            var ciemny = "#3B2A1E";
            ctx.fillStyle = ciemny;
            ctx.strokeStyle = ciemny;
            ctx.lineWidth = 4;
            for (var s = -1; s <= 1; s += 2) {
                var x = 50 + s * 14;
                ctx.beginPath();
                if (oczy === "kropki" || (oczy === "mrugniecie" && s < 0)) {
                    ctx.arc(x, 40, 5, 0, 2 * Math.PI);
                    ctx.fill();
                } else if (oczy === "mrugniecie" || oczy === "luki") {
                    ctx.arc(x, 44, 7, 1.15 * Math.PI, 1.85 * Math.PI);
                    ctx.stroke();
                } else if (oczy === "okulary") {
                    ctx.fillStyle = "#FFFFFF";
                    ctx.arc(x, 40, 9, 0, 2 * Math.PI);
                    ctx.fill();
                    ctx.stroke();
                    ctx.beginPath();
                    ctx.fillStyle = ciemny;
                    ctx.arc(x, 41, 3.5, 0, 2 * Math.PI);
                    ctx.fill();
                } else {
                    for (var g = 0; g < 10; ++g) {
                        var r = g % 2 === 0 ? 8 : 3.5;
                        var a = -Math.PI / 2 + g * Math.PI / 5;
                        ctx.lineTo(x + r * Math.cos(a), 41 + r * Math.sin(a));
                    }
                    ctx.closePath();
                    ctx.fill();
                }
            }
            if (oczy === "okulary") {
                ctx.beginPath();
                ctx.moveTo(45, 40);
                ctx.lineTo(55, 40);
                ctx.stroke();
            }
            // rosy cheeks
            ctx.fillStyle = "rgba(255, 111, 97, 0.4)";
            ctx.beginPath();
            ctx.arc(27, 58, 6, 0, 2 * Math.PI);
            ctx.arc(73, 58, 6, 0, 2 * Math.PI);
            ctx.fill();
            ctx.fillStyle = ciemny;
            ctx.beginPath();
            if (usta === "usmiech") {
                ctx.arc(50, 54, 16, 0.2 * Math.PI, 0.8 * Math.PI);
                ctx.stroke();
            } else if (usta === "szeroki") {
                ctx.moveTo(32, 58);
                ctx.arc(50, 58, 18, 0, Math.PI);
                ctx.closePath();
                ctx.fill();
                ctx.beginPath();
                ctx.fillStyle = "#FF8A80";
                ctx.arc(50, 70, 7, Math.PI, 2 * Math.PI);
                ctx.fill();
            } else {
                ctx.ellipse(43, 60, 14, 14);
                ctx.fill();
            }
        }
    }
}
