import QtQuick

// The kind old professor in a graduation cap (assistant 2), facing right in
// a 190 × 230 box.
QtObject {
    required property Pedzel pedzel

    readonly property string skora: "#F7D1B0"
    readonly property string toga: "#2F4A7A"
    readonly property string siwe: "#F2F2F4"
    readonly property string czapka: "#262B40"
    readonly property string zloto: "#F4C542"

    function rysuj(ctx, mina, faza, mrug) {
        var p = pedzel;
        var katy = p.katyRamion(mina, faza);
        p.ramie(ctx, 130, 150, katy[0], 46, 17, toga, skora, 1);
        p.ramie(ctx, 60, 150, katy[1], 44, 17, toga, skora, -1);
        p.owal(ctx, 95, 184, 48, 42, toga);
        p.wielokat(ctx, [[80, 144], [110, 144], [95, 172]]);
        ctx.fillStyle = "#FFFFFF";
        ctx.fill();
        p.wielokat(ctx, [[84, 144], [95, 150], [84, 156]]);
        ctx.fillStyle = "#E05656";
        ctx.fill();
        p.wielokat(ctx, [[106, 144], [95, 150], [106, 156]]);
        ctx.fill();
        p.owal(ctx, 95, 150, 3.5, 3.5, "#C94444");
        p.owal(ctx, 95, 186, 3, 3, zloto);
        p.owal(ctx, 95, 202, 3, 3, zloto);
        p.owal(ctx, 56, 98, 9, 12, skora);
        p.owal(ctx, 138, 98, 9, 12, skora);
        p.owal(ctx, 56, 78, 14, 16, siwe);
        p.owal(ctx, 138, 78, 14, 16, siwe);
        p.owal(ctx, 97, 96, 44, 46, skora);
        p.brwi(ctx, 101, 72, 18, 18, mina, "#C9C9D0");
        p.oczy(ctx, 101, 90, 18, 8, mina, mrug, "#5B7FA8");
        p.rumience(ctx, 101, 108, 30, 7);
        ctx.lineWidth = 2.6;
        ctx.strokeStyle = "#3A3A4A";
        for (var s = -1; s <= 1; s += 2) {
            ctx.beginPath();
            ctx.ellipse(101 + s * 18 - 13, 90 - 13, 26, 26);
            ctx.stroke();
        }
        ctx.beginPath();
        ctx.moveTo(96, 88);
        ctx.quadraticCurveTo(101, 84, 106, 88);
        ctx.moveTo(70, 88);
        ctx.lineTo(58, 92);
        ctx.stroke();
        p.owal(ctx, 105, 103, 6, 7, "#EDB08E");
        p.usta(ctx, 103, 124, 16, mina);
        // a snowy moustache
        ctx.beginPath();
        ctx.moveTo(105, 112);
        ctx.bezierCurveTo(96, 106, 84, 110, 82, 120);
        ctx.bezierCurveTo(92, 118, 100, 118, 105, 114);
        ctx.bezierCurveTo(110, 118, 118, 118, 128, 120);
        ctx.bezierCurveTo(126, 110, 114, 106, 105, 112);
        ctx.fillStyle = siwe;
        ctx.fill();
        ctx.lineWidth = 1.5;
        ctx.strokeStyle = "#B8B8C2";
        ctx.stroke();
        // the graduation cap with a swinging tassel
        ctx.beginPath();
        ctx.roundedRect(64, 46, 66, 18, 6, 6);
        ctx.fillStyle = czapka;
        ctx.fill();
        p.wielokat(ctx, [[38, 44], [97, 24], [156, 44], [97, 62]]);
        var plyta = ctx.createLinearGradient(38, 24, 156, 62);
        plyta.addColorStop(0, "#454C6C");
        plyta.addColorStop(1, czapka);
        ctx.fillStyle = plyta;
        ctx.fill();
        ctx.lineWidth = 2;
        ctx.strokeStyle = "#14172A";
        ctx.stroke();
        var chwost = 148 + Math.sin(faza * Math.PI * 2) * 5;
        ctx.beginPath();
        ctx.moveTo(97, 42);
        ctx.lineTo(146, 48);
        ctx.lineTo(chwost, 74);
        ctx.lineWidth = 2.5;
        ctx.strokeStyle = zloto;
        ctx.stroke();
        p.owal(ctx, chwost, 78, 4, 7, zloto);
        p.owal(ctx, 97, 42, 4, 4, zloto);
    }
}
