.pragma library
// Places of items in a grid whose rows are centred, the last one too.

// The top-left corner of item i of n in a grid of `kol` columns of items
// `w` × `h` with gaps `gx`, `gy`, centred on `srodekX`, from `gora`.
function miejsce(i, n, kol, w, h, gx, gy, srodekX, gora) {
    var wiersz = Math.floor(i / kol);
    var wRzedzie = Math.min(kol, n - wiersz * kol);
    var szerokosc = wRzedzie * w + (wRzedzie - 1) * gx;
    return { x: srodekX - szerokosc / 2 + (i % kol) * (w + gx), y: gora + wiersz * (h + gy) };
}
