import QtQuick

// The friendly robot (assistant 3), facing right in a 190 × 230 box: its face
// is a screen with glowing eyes and mouth.
QtObject {
    required property Pedzel pedzel

    readonly property string stal: "#A9BED6"
    readonly property string ekran: "#24324A"
    readonly property string swiatlo: "#7CF2E0"
    readonly property string pomarancz: "#FF9F43"

    function metal(ctx, x, y, w, h) {
        var g = ctx.createLinearGradient(x, y, x + w, y + h);
        g.addColorStop(0, Qt.lighter(stal, 1.18));
        g.addColorStop(0.6, stal);
        g.addColorStop(1, Qt.darker(stal, 1.2));
        return g;
    }

    function skrzynka(ctx, x, y, w, h, r) {
        ctx.beginPath();
        ctx.roundedRect(x, y, w, h, r, r);
        ctx.fillStyle = metal(ctx, x, y, w, h);
        ctx.fill();
        ctx.lineWidth = 2.5;
        ctx.strokeStyle = pedzel.kontur(stal);
        ctx.stroke();
    }

    function swiecaceOko(ctx, x, y, mina, mrug) {
        var p = pedzel;
        ctx.strokeStyle = swiatlo;
        ctx.fillStyle = swiatlo;
        ctx.lineCap = "round";
        ctx.lineWidth = 4.5;
        ctx.beginPath();
        if (mrug || mina === p.sen) {
            ctx.moveTo(x - 7, y + 2);
            ctx.lineTo(x + 7, y + 2);
            ctx.stroke();
        } else if (mina === p.radosc) {
            ctx.arc(x, y + 4, 8, Math.PI * 1.1, Math.PI * 1.9, false);
            ctx.stroke();
        } else {
            ctx.roundedRect(x - 5 + 1.5, y - 7 + (mina === p.otucha ? 2 : 0), 10, 14, 5, 5);
            ctx.fill();
        }
    }

    function rysuj(ctx, mina, faza, mrug) {
        var p = pedzel;
        var katy = p.katyRamion(mina, faza);
        p.ramie(ctx, 132, 146, katy[0], 44, 12, stal, pomarancz, 1);
        p.ramie(ctx, 60, 146, katy[1], 42, 12, stal, pomarancz, -1);
        skrzynka(ctx, 70, 194, 18, 20, 4);
        skrzynka(ctx, 104, 194, 18, 20, 4);
        ctx.beginPath();
        ctx.roundedRect(62, 208, 32, 15, 7, 7);
        ctx.roundedRect(98, 208, 32, 15, 7, 7);
        ctx.fillStyle = "#4A5A76";
        ctx.fill();
        skrzynka(ctx, 56, 128, 80, 72, 16);
        ctx.beginPath();
        ctx.roundedRect(72, 144, 48, 34, 8, 8);
        ctx.fillStyle = ekran;
        ctx.fill();
        // a heart that beats while the robot celebrates
        var bicie = 1 + 0.12 * Math.abs(Math.sin(faza * Math.PI * 2));
        ctx.save();
        ctx.translate(96, 162);
        ctx.scale(bicie, bicie);
        ctx.beginPath();
        ctx.moveTo(0, 9);
        ctx.bezierCurveTo(-14, 0, -9, -12, 0, -5);
        ctx.bezierCurveTo(9, -12, 14, 0, 0, 9);
        ctx.fillStyle = "#FF7A9A";
        ctx.fill();
        ctx.restore();
        ctx.beginPath();
        ctx.rect(86, 118, 20, 12);
        ctx.fillStyle = Qt.darker(stal, 1.3);
        ctx.fill();
        p.owal(ctx, 40, 82, 8, 13, pomarancz);
        p.owal(ctx, 154, 82, 8, 13, pomarancz);
        ctx.beginPath();
        ctx.moveTo(97, 40);
        ctx.lineTo(97, 20);
        ctx.lineWidth = 4;
        ctx.strokeStyle = "#4A5A76";
        ctx.stroke();
        var lampka = mina === p.radosc ? "#FFD84A" : mina === p.otucha ? "#FF9AB0" : mina === p.sen ? "#9AA8BA" : swiatlo;
        p.owal(ctx, 97, 15, 7.5, 7.5, lampka);
        skrzynka(ctx, 42, 38, 110, 86, 22);
        ctx.beginPath();
        ctx.roundedRect(56, 54, 84, 56, 14, 14);
        ctx.fillStyle = ekran;
        ctx.fill();
        p.plama(ctx, 72, 96, 7, 4, "rgba(255,110,150,0.45)");
        p.plama(ctx, 128, 96, 7, 4, "rgba(255,110,150,0.45)");
        swiecaceOko(ctx, 86, 78, mina, mrug);
        swiecaceOko(ctx, 114, 78, mina, mrug);
        if (mina === p.otucha) {
            ctx.lineWidth = 3;
            ctx.strokeStyle = swiatlo;
            ctx.beginPath();
            ctx.moveTo(78, 64);
            ctx.lineTo(92, 60);
            ctx.moveTo(108, 60);
            ctx.lineTo(122, 64);
            ctx.stroke();
        }
        ctx.lineWidth = 4;
        ctx.strokeStyle = swiatlo;
        ctx.fillStyle = swiatlo;
        ctx.beginPath();
        if (mina === p.radosc) {
            ctx.moveTo(86, 92);
            ctx.quadraticCurveTo(101, 108, 116, 92);
            ctx.closePath();
            ctx.fill();
        } else {
            var glebokosc = mina === p.spokoj ? 7 : mina === p.otucha ? 3 : 2;
            ctx.moveTo(90, 95);
            ctx.quadraticCurveTo(101, 95 + glebokosc * 2, 112, 95);
            ctx.stroke();
        }
    }
}
