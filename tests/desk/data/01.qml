import QtQuick

// A stand-in exercise movie: it notes every call it gets and plays a game
// that is won as soon as it is checked. Its clock ticks and its next-button
// requests come while the program's calls into it are still running.
Rectangle {
    width: 900
    height: 600
    color: "#fff4dc"

    property bool playing: false
    property var calls: []

    function note(text) { calls.push(text) }
    function dziennik() { return calls.join("|") }

    function set_czasLimit(a) { note("set_czasLimit(" + a + ")") }
    function set_BGColor(a) { note("set_BGColor(" + a + ")") }
    function set_teksty(a) { note("set_teksty(" + a + ")") }
    function startuj() {
        note("startuj()")
        host.fscommand("NEXT", "DEACTIVATE")
        host.fscommand("TIME", "90")
    }
    function pauza() { note("pauza()") }
    function sprawdz() {
        note("sprawdz()")
        host.fscommand("TIME", "END")
        host.fscommand("FINISH", "WIN;12")
        note("sprawdz() done")
    }

    onPlayingChanged: {
        if (playing) {
            host.fscommand("TIME", "31")
            host.fscommand("NEXT", "ACTIVATE")
        }
    }
}
