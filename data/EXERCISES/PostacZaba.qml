import QtQuick

// The cheerful frog (assistant 4), facing right in a 190 × 230 box.
QtObject {
    required property Pedzel pedzel

    readonly property string zielen: "#74C653"
    readonly property string brzuszek: "#E3F5BE"

    function rysuj(ctx, mina, faza, mrug) {
        var p = pedzel;
        var katy = p.katyRamion(mina, faza);
        // long arms, so that raised hands show beside the wide head
        p.ramie(ctx, 136, 152, katy[0], 58, 11, zielen, "#8FD46E", 1);
        p.ramie(ctx, 56, 152, katy[1], 56, 11, zielen, "#8FD46E", -1);
        p.owal(ctx, 52, 204, 27, 16, zielen);
        p.owal(ctx, 140, 204, 27, 16, zielen);
        for (var t = -1; t <= 1; ++t) {
            p.owal(ctx, 40 + t * 9, 221, 5, 4, "#8FD46E");
            p.owal(ctx, 152 + t * 9, 221, 5, 4, "#8FD46E");
        }
        p.owal(ctx, 96, 176, 50, 44, zielen);
        p.owal(ctx, 98, 184, 32, 30, brzuszek, true);
        p.sylwetka(ctx, [[98, 112, 66, 40], [74, 78, 24, 24], [126, 78, 24, 24]], zielen, 88, 90, 70);
        p.plama(ctx, 58, 126, 6, 4, "#5FAE41");
        p.plama(ctx, 70, 136, 4, 3, "#5FAE41");
        p.plama(ctx, 140, 128, 5, 3.5, "#5FAE41");
        p.oczy(ctx, 100, 76, 26, 14, mina, mrug, "#4A3321");
        p.brwi(ctx, 100, 52, 26, 16, mina, "#3E7A2A");
        p.rumience(ctx, 100, 116, 46, 8);
        p.usta(ctx, 100, 116, mina === p.radosc ? 46 : 40, mina);
        // a small flower behind one eye
        for (var i = 0; i < 5; ++i) {
            var a = i * Math.PI * 2 / 5;
            p.plama(ctx, 146 + Math.cos(a) * 6, 58 + Math.sin(a) * 6, 4.5, 4.5, "#FF9CC2");
        }
        p.plama(ctx, 146, 58, 3.5, 3.5, "#FFE066");
    }
}
