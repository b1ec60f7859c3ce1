import QtQuick

// The wise owl (assistant 0), facing right in a 190 × 230 box.
QtObject {
    required property Pedzel pedzel

    readonly property string piora: "#9A6A3C"
    readonly property string twarz: "#F5E3C3"
    readonly property string dziob: "#F3A03A"

    function rysuj(ctx, mina, faza, mrug) {
        var p = pedzel;
        var katy = p.katyRamion(mina, faza);
        p.skrzydlo(ctx, 142, 136, katy[0], 60, 24, "#7E5430", 1);
        p.skrzydlo(ctx, 50, 136, katy[1], 60, 24, "#7E5430", -1);
        for (var n = 0; n < 2; ++n) {
            var sx = n === 0 ? 80 : 114;
            for (var t = -1; t <= 1; ++t)
                p.owal(ctx, sx + t * 7, 220 + (t === 0 ? 1.5 : 0), 5.5, 4.5, dziob);
        }
        // head, body and ear tufts as one feathered shape
        p.sylwetka(ctx, [[95, 162, 56, 58], [96, 92, 60, 52],
                         [[46, 74], [42, 28], [80, 50]], [[112, 50], [150, 26], [148, 74]]],
                   piora, 90, 110, 110);
        p.owal(ctx, 98, 172, 36, 40, twarz, true);
        ctx.lineWidth = 2;
        ctx.strokeStyle = "#D9BC8F";
        for (var r = 0; r < 3; ++r) {
            for (var c = -1; c <= 1; ++c) {
                var x = 98 + c * 16 + (r % 2) * 8 - 4;
                var y = 156 + r * 16;
                ctx.beginPath();
                ctx.arc(x, y, 6, Math.PI * 0.15, Math.PI * 0.85, false);
                ctx.stroke();
            }
        }
        p.owal(ctx, 76, 90, 27, 26, twarz, true);
        p.owal(ctx, 122, 90, 27, 26, twarz, true);
        p.brwi(ctx, 99, 62, 23, 28, mina, "#5A3A1E");
        p.oczy(ctx, 99, 88, 23, 15, mina, mrug, "#E0A526");
        p.rumience(ctx, 99, 110, 40, 8);
        if (mina === p.radosc) {
            p.wielokat(ctx, [[92, 104], [107, 104], [99.5, 114]]);
            ctx.fillStyle = dziob;
            ctx.fill();
            p.wielokat(ctx, [[93, 118], [106, 118], [99.5, 126]]);
            ctx.fill();
            p.wielokat(ctx, [[94, 114], [105, 114], [105, 118], [94, 118]]);
            ctx.fillStyle = "#8E2D3A";
            ctx.fill();
        } else {
            p.wielokat(ctx, [[92, 102], [107, 102], [99.5, 118]]);
            ctx.fillStyle = dziob;
            ctx.fill();
            ctx.lineWidth = 2;
            ctx.strokeStyle = p.kontur(dziob);
            ctx.stroke();
        }
    }
}
