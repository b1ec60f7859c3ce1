import QtQuick

// The ginger cat (assistant 1), facing right in a 190 × 230 box.
QtObject {
    required property Pedzel pedzel

    readonly property string futro: "#F2A04E"
    readonly property string jasne: "#FFF1DC"
    readonly property string pregi: "#D9782A"
    readonly property string roz: "#F59AB0"

    function rysuj(ctx, mina, faza, mrug) {
        var p = pedzel;
        var katy = p.katyRamion(mina, faza);
        var machniecie = Math.sin(faza * Math.PI * 2) * 10;
        // the tail curls up behind, swaying while the cat is glad
        ctx.lineCap = "round";
        ctx.beginPath();
        ctx.moveTo(60, 206);
        ctx.bezierCurveTo(14, 206, 8 + machniecie, 150, 30 + machniecie, 118);
        ctx.lineWidth = 21;
        ctx.strokeStyle = p.kontur(futro);
        ctx.stroke();
        ctx.lineWidth = 16;
        ctx.strokeStyle = futro;
        ctx.stroke();
        p.plama(ctx, 30 + machniecie, 119, 7, 7, pregi);
        p.ramie(ctx, 134, 152, katy[0], 42, 15, futro, jasne, 1);
        p.ramie(ctx, 58, 152, katy[1], 40, 15, futro, jasne, -1);
        p.owal(ctx, 95, 176, 48, 46, futro);
        p.owal(ctx, 97, 184, 28, 32, jasne, true);
        p.owal(ctx, 76, 219, 14, 8, jasne);
        p.owal(ctx, 114, 219, 14, 8, jasne);
        p.sylwetka(ctx, [[97, 96, 58, 48], [[44, 84], [52, 22], [92, 52]], [[104, 52], [144, 24], [150, 86]]],
                   futro, 90, 80, 64);
        p.wielokat(ctx, [[56, 64], [58, 36], [80, 54]]);
        ctx.fillStyle = roz;
        ctx.fill();
        p.wielokat(ctx, [[116, 54], [139, 38], [140, 66]]);
        ctx.fill();
        ctx.lineWidth = 4;
        ctx.strokeStyle = pregi;
        for (var i = -1; i <= 1; ++i) {
            ctx.beginPath();
            ctx.moveTo(99 + i * 10, 50);
            ctx.lineTo(99 + i * 9, 62);
            ctx.stroke();
        }
        p.oczy(ctx, 100, 88, 24, 12, mina, mrug, "#5DBB4A");
        p.brwi(ctx, 100, 70, 24, 16, mina, pregi);
        p.owal(ctx, 92, 114, 12, 9, jasne, true);
        p.owal(ctx, 112, 114, 12, 9, jasne, true);
        p.rumience(ctx, 102, 106, 38, 7);
        p.wielokat(ctx, [[96, 104], [108, 104], [102, 111]]);
        ctx.fillStyle = roz;
        ctx.fill();
        p.usta(ctx, 102, 116, 16, mina);
        ctx.lineWidth = 1.5;
        ctx.strokeStyle = "#9A6434";
        for (var w = -1; w <= 1; ++w) {
            ctx.beginPath();
            ctx.moveTo(84, 112 + w * 4);
            ctx.lineTo(58, 108 + w * 9);
            ctx.moveTo(120, 112 + w * 4);
            ctx.lineTo(148, 108 + w * 9);
            ctx.stroke();
        }
    }
}
