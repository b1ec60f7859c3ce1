import QtQuick

// A stand-in pause screen: notes how it was started.
Item {
    width: 900
    height: 600

    property bool playing: false
    property var calls: []

    function dziennik() { return calls.join("|") }
    function startuj(a) { calls.push("startuj(" + a + ")") }
}
