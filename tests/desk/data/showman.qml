import QtQuick

// A stand-in assistant: notes every call it gets.
Item {
    width: 440
    height: 340

    property bool playing: false
    property var calls: []

    function note(text) { calls.push(text) }
    function dziennik() { return calls.join("|") + (playing ? "|playing" : "") }

    function set_teksty(a) { note("set_teksty(" + a + ")") }
    function set_orient(a) { note("set_orient(" + a + ")") }
    function set_tryb(a) { note("set_tryb(" + a + ")") }
    function set_ruch(a) { note("set_ruch(" + a + ")") }
    function set_face(a, b) { note("set_face(" + a + "," + b + ")") }
    function startuj() { note("startuj()") }
}
