import QtQuick

// A stand-in sound-effects player: its volume and the last sound number.
Item {
    property bool playing: false
    property string glosnosc_efektow: ""
    property string nr_dzwieku: ""

    function dziennik() { return glosnosc_efektow + "|" + nr_dzwieku }
}
