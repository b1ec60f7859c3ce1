.pragma library
.import "../kit/sprawdzanie.js" as Sprawdzanie
.import "../kit/losowanie.js" as Losowanie
// The rules of exercise 11, "Było przed chwilą": the stream of pictures and
// the score of a run. `los` is the random source (Math.random when left out).

// How many different pictures each kind of picture has.
var ileObrazkow = 8;

// The stream `strumien` ({ obrazki, cele }) made longer by `ile` pictures.
// The first `n` pictures cannot be targets; after them every block of three
// holds exactly one target, so a third of the stream are targets and a short
// run has some too. A picture that is no target differs from the one `n`
// back. Blocks stay whole when `ile` is a multiple of three.
function wydluz(strumien, n, ile, los) {
    var obrazki = strumien.obrazki.slice();
    var cele = strumien.cele.slice();
    var celWBloku = 0;
    for (var k = 0; k < ile; ++k) {
        var i = obrazki.length;
        if (i < n) {
            obrazki.push(Losowanie.calkowita(ileObrazkow, los));
            cele.push(false);
            continue;
        }
        if ((i - n) % 3 === 0)
            celWBloku = Losowanie.calkowita(3, los);
        var cel = (i - n) % 3 === celWBloku;
        var wstecz = obrazki[i - n];
        obrazki.push(cel ? wstecz : (wstecz + 1 + Losowanie.calkowita(ileObrazkow - 1, los)) % ileObrazkow);
        cele.push(cel);
    }
    return { obrazki: obrazki, cele: cele };
}

// Targets among the pictures 0..ostatni.
function celeDo(cele, ostatni) {
    var n = 0;
    for (var i = 0; i <= ostatni && i < cele.length; ++i)
        if (cele[i])
            ++n;
    return n;
}

// The score in per cent, (hits - wrong presses) / targets, or -1 when there
// was no target to score.
function procent(trafienia, pomylki, cele) {
    return cele > 0 ? Math.round(100 * (trafienia - pomylki) / cele) : -1;
}

// WIN from 80 %, NEUTRAL from 50 %, LOST below or with no target at all.
function werdykt(trafienia, pomylki, cele) {
    var punkty = 10 * (trafienia - pomylki);
    if (cele <= 0 || punkty < 5 * cele)
        return Sprawdzanie.LOST;
    return punkty >= 8 * cele ? Sprawdzanie.WIN : Sprawdzanie.NEUTRAL;
}
