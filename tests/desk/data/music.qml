import QtQuick

// A stand-in music player: notes how it was started.
Item {
    property bool playing: false
    property var calls: []

    function dziennik() { return calls.join("|") + (playing ? "|playing" : "") }
    function startuj(utwory, glosnosc) { calls.push("startuj(" + utwory + "," + glosnosc + ")") }
}
