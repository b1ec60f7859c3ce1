.pragma library
// The colours and the type of every exercise, taken from the program's skin:
// warm wood, chalkboard green, cream paper, DejaVu Sans bold.

var pismo = "DejaVu Sans";

var drewnoJasne = "#D9A066";
var drewno = "#B9783F";
var drewnoCiemne = "#7A4A22";
var tablica = "#2F5D46";
var tablicaCiemna = "#234736";
var kreda = "#F7F3E3";
var papier = "#FFFBF0";
var papierCien = "#E9DCC0";
var liniaZeszytu = "#BFD7EA";
var marginesZeszytu = "#E8A0A0";
var atrament = "#1A237E";
var tusz = "#3B2A1E";           // dark brown: labels and counters

var dobrze = "#2E9E4F";
var dobrzeTlo = "#DDF3E1";
var zle = "#D64541";
var zleTlo = "#FBE0DD";
var pominiete = "#E39B1B";      // what the player missed: an amber outline
var zaznaczenie = "#3A7BD5";
var zaznaczenieTlo = "#DCE9FB";
var swiatlo = "#FFD23F";
var wyroznienie = "#F28C28";    // the keyboard highlight ring

// Durations in milliseconds: short, so the game never waits for them.
var krotko = 160;
var srednio = 280;
