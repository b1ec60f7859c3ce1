.pragma library
// Random draws for tasks. Each takes the random source as its last argument
// (a function giving a number in [0, 1)), Math.random when left out, so a
// test can pass a fixed sequence.

function zrodlo(los) {
    return typeof los === "function" ? los : Math.random;
}

// A whole number 0..n-1.
function calkowita(n, los) {
    return Math.min(n - 1, Math.floor(zrodlo(los)() * n));
}

// A shuffled copy of the array.
function potasuj(tablica, los) {
    var wynik = tablica.slice();
    for (var i = wynik.length - 1; i > 0; --i) {
        var j = calkowita(i + 1, los);
        var t = wynik[i];
        wynik[i] = wynik[j];
        wynik[j] = t;
    }
    return wynik;
}
