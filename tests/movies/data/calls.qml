import QtQuick
import "licznik.js" as Licznik

// Answers the host's calls and keeps what it was given.
Item {
    width: 200
    height: 100

    property bool playing: false
    property string nr_dzwieku: ""
    property int zmianyDzwieku: 0
    property string ostatnieArgumenty: ""

    onNr_dzwiekuChanged: zmianyDzwieku++

    function startuj() {
        return "started";
    }

    function set_face(postac, rodzaj) {
        ostatnieArgumenty = postac + "," + rodzaj;
        return postac + "|" + rodzaj;
    }

    function echo(text) {
        return text;
    }

    function create_opcja(a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13) {
        return [a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13].join(";");
    }

    function kolejne() {
        return Licznik.kolejne();
    }

    function zBledem() {
        return brakujacy.wynik;
    }

    function liczba() {
        return 42;
    }

    function nic() {
    }

    function zKomenda(wynik) {
        host.fscommand("TIME", 90);
        host.fscommand("FINISH", wynik);
        return "po komendzie";
    }
}
