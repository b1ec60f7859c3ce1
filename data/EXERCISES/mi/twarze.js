.pragma library
.import "../kit/sprawdzanie.js" as Sprawdzanie
.import "../kit/losowanie.js" as Losowanie
// The rules of exercise 6, "Twarze i imiona": the characters drawn (faces
// built from features to fit their names, every two different in at least
// two features), their names, the tags of the answer and the verdict. `los` is the random source
// (Math.random when left out).

// Names used when the program sent too few.
var zapasoweImiona = ["Ala", "Ola", "Ela", "Ewa", "Iza", "Zosia", "Hania", "Kasia", "Basia", "Jola",
                      "Kuba", "Adam", "Olek", "Tomek", "Bartek", "Kamil", "Piotr", "Jan", "Igor", "Filip"];

// Every feature and its variants; a face is one variant of each.
var cechy = {
    skora: ["#FFE0BD", "#F1C27D", "#E0AC69", "#C68642", "#8D5524"],
    fryzura: ["krotka", "dluga", "kucyki", "kok", "krecona", "lysa"],
    kolorWlosow: ["#2B1B10", "#6B3E1F", "#C8812F", "#E8C15A", "#9E9E9E", "#B03A2E"],
    oczy: ["kropki", "duze", "wesole"],
    okulary: [false, true],
    nakrycie: ["", "czapka", "kapelusz"],
    broda: [false, true],
    kolczyki: [false, true]
};
var nazwyCech = ["skora", "fryzura", "kolorWlosow", "oczy", "okulary", "nakrycie", "broda", "kolczyki"];

// What a girl's and a boy's face may have where the two differ, so that a
// face fits its name: no beard or bald head on Kasia, no pigtails on Marek.
var cechyDziewczynki = { fryzura: ["krotka", "dluga", "kucyki", "kok", "krecona"], broda: [false] };
var cechyChlopca = { fryzura: ["krotka", "krecona", "lysa"], kolczyki: [false] };

// Boys' names that end in "a", as girls' names do.
var chlopiecyNaA = ["Kuba", "Barnaba", "Kosma", "Jarema", "Bonawentura"];

// A Polish first name is a girl's when it ends in "a", but for the few above.
function dziewczynka(imie) {
    var s = String(imie).trim();
    return s.slice(-1).toLowerCase() === "a" && chlopiecyNaA.indexOf(s) < 0;
}

// The names of "a,b,c": trimmed, empty ones skipped, each once; topped up
// from `zapasoweImiona` to at least `potrzeba`.
function imiona(tekst, potrzeba) {
    var wynik = [];
    var czesci = tekst === undefined || tekst === null ? [] : String(tekst).split(",");
    for (var i = 0; i < czesci.length; ++i) {
        var s = czesci[i].trim();
        if (s !== "" && wynik.indexOf(s) < 0)
            wynik.push(s);
    }
    for (var k = 0; k < zapasoweImiona.length && wynik.length < potrzeba; ++k)
        if (wynik.indexOf(zapasoweImiona[k]) < 0)
            wynik.push(zapasoweImiona[k]);
    return wynik;
}

function roznice(a, b) {
    var n = 0;
    for (var i = 0; i < nazwyCech.length; ++i)
        if (a[nazwyCech[i]] !== b[nazwyCech[i]])
            ++n;
    return n;
}

function losowaTwarz(czyDziewczynka, los) {
    var wlasne = czyDziewczynka ? cechyDziewczynki : cechyChlopca;
    var t = {};
    for (var i = 0; i < nazwyCech.length; ++i) {
        var warianty = wlasne[nazwyCech[i]] || cechy[nazwyCech[i]];
        t[nazwyCech[i]] = warianty[Losowanie.calkowita(warianty.length, los)];
    }
    return t;
}

// A face for each name, fitting it, every two different in at least two
// features.
function twarze(imionaPostaci, los) {
    var wynik = [];
    while (wynik.length < imionaPostaci.length) {
        var t = losowaTwarz(dziewczynka(imionaPostaci[wynik.length]), los);
        var dosc = true;
        for (var i = 0; i < wynik.length && dosc; ++i)
            dosc = roznice(t, wynik[i]) >= 2;
        if (dosc)
            wynik.push(t);
    }
    return wynik;
}

// The task: `postacie` ({ twarz, imie }) in the order of the show, the
// places of the answer (`miejsca`: miejsca[p] is the character standing at
// place p, never all where they stood) and the tags: the characters' names
// and `liczbaZmylek` other names, in alphabetical order.
function zadanie(wszystkieImiona, liczbaTwarzy, liczbaZmylek, los) {
    var pula = Losowanie.potasuj(imiona(wszystkieImiona, liczbaTwarzy + liczbaZmylek), los);
    var t = twarze(pula.slice(0, liczbaTwarzy), los);
    var postacie = [];
    for (var i = 0; i < t.length; ++i)
        postacie.push({ twarz: t[i], imie: pula[i] });
    var miejsca = [];
    for (var m = 0; m < liczbaTwarzy; ++m)
        miejsca.push(m);
    var nowe = miejsca;
    for (var proba = 0; proba < 50 && liczbaTwarzy > 1; ++proba) {
        nowe = Losowanie.potasuj(miejsca, los);
        if (nowe.some((p, k) => p !== k))
            break;
    }
    var tagi = pula.slice(0, liczbaTwarzy + liczbaZmylek);
    tagi.sort((a, b) => a.localeCompare(b, "pl"));
    return { postacie: postacie, miejsca: nowe, tagi: tagi };
}

// One mark per place: the tag pinned there is the name of the character
// standing there. `przypiete[p]` is a tag index or -1.
function oceny(postacie, miejsca, tagi, przypiete) {
    return miejsca.map((c, p) => przypiete[p] >= 0 && tagi[przypiete[p]] === postacie[c].imie);
}

// WIN: every face has its own name; NEUTRAL: at least half; LOST: fewer.
function werdykt(postacie, miejsca, tagi, przypiete) {
    return Sprawdzanie.werdyktPolowy(Sprawdzanie.policzPrawdziwe(oceny(postacie, miejsca, tagi, przypiete)), miejsca.length);
}

// Columns of the faces: one row up to five, two rows from six.
function kolumny(n) {
    return n <= 5 ? Math.max(1, n) : Math.ceil(n / 2);
}
