import QtQuick

// The cuddly bear with a scarf (assistant 5), facing right in a 190 × 230 box.
QtObject {
    required property Pedzel pedzel

    readonly property string futro: "#A8744A"
    readonly property string jasne: "#EBCB9F"
    readonly property string szalik: "#E2574C"

    function rysuj(ctx, mina, faza, mrug) {
        var p = pedzel;
        var katy = p.katyRamion(mina, faza);
        p.ramie(ctx, 132, 150, katy[0], 40, 22, futro, "#8E5F3A", 1);
        p.ramie(ctx, 58, 150, katy[1], 38, 22, futro, "#8E5F3A", -1);
        p.owal(ctx, 72, 214, 20, 11, futro);
        p.owal(ctx, 120, 214, 20, 11, futro);
        p.plama(ctx, 72, 215, 9, 5, jasne);
        p.plama(ctx, 120, 215, 9, 5, jasne);
        p.owal(ctx, 96, 174, 52, 48, futro);
        p.owal(ctx, 98, 182, 32, 32, jasne, true);
        ctx.beginPath();
        ctx.roundedRect(54, 134, 86, 18, 9, 9);
        ctx.fillStyle = szalik;
        ctx.fill();
        ctx.save();
        ctx.translate(116, 146);
        ctx.rotate(-0.18 + Math.sin(faza * Math.PI * 2) * 0.12);
        ctx.beginPath();
        ctx.roundedRect(-8, 0, 17, 38, 5, 5);
        ctx.fill();
        ctx.fillStyle = "#FFFFFF";
        ctx.fillRect(-8, 22, 17, 4);
        ctx.fillRect(-8, 30, 17, 4);
        ctx.restore();
        p.sylwetka(ctx, [[97, 94, 50, 48], [60, 54, 17, 17], [134, 54, 17, 17]], futro, 88, 80, 62);
        p.plama(ctx, 60, 54, 9, 9, jasne);
        p.plama(ctx, 134, 54, 9, 9, jasne);
        p.owal(ctx, 104, 114, 25, 19, jasne, true);
        p.brwi(ctx, 102, 70, 20, 14, mina, "#6E4526");
        p.oczy(ctx, 102, 86, 20, 9, mina, mrug, "#4A2E1A");
        p.rumience(ctx, 102, 106, 40, 8);
        p.owal(ctx, 106, 104, 9, 6.5, "#3B2618");
        p.usta(ctx, 106, 116, 16, mina);
    }
}
