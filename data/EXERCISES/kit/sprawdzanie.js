.pragma library
// The answer checker: the verdicts and the per-place marks that most
// exercises share. Pure functions over plain arrays, so they are tested
// without a movie.

var WIN = "WIN";
var NEUTRAL = "NEUTRAL";
var LOST = "LOST";

// One mark per place of `wzor`: true when `odpowiedz` holds the same thing
// there. A place the player left empty (shorter answer) is false.
function ocenyPozycji(wzor, odpowiedz) {
    var oceny = [];
    for (var i = 0; i < wzor.length; ++i)
        oceny.push(i < odpowiedz.length && odpowiedz[i] === wzor[i]);
    return oceny;
}

function policzPrawdziwe(oceny) {
    var n = 0;
    for (var i = 0; i < oceny.length; ++i)
        if (oceny[i])
            ++n;
    return n;
}

// WIN when every one of `wszystkie` places is right, NEUTRAL when at least
// half are, LOST below that.
function werdyktPolowy(trafione, wszystkie) {
    if (trafione >= wszystkie)
        return WIN;
    return 2 * trafione >= wszystkie ? NEUTRAL : LOST;
}

// Which text of the common ones goes with a verdict: 0, 1 or 2.
function pozycjaTekstu(werdykt) {
    return werdykt === WIN ? 0 : werdykt === NEUTRAL ? 1 : 2;
}
