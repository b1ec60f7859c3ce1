import QtQuick

// One assistant standing in a 190 × 230 box: its picture and the small life
// around it (blinking, arms swinging while it celebrates, a happy hop, slow
// breathing at rest). The pictures face right; `doLewej` turns it round.
Item {
    id: postac
    width: 190
    height: 230

    property int numer: 0        // 0 owl, 1 cat, 2 professor, 3 robot, 4 frog, 5 bear
    property int mina: pedzel.spokoj
    property bool doLewej: false
    property bool cien: true       // a soft shadow on the ground beneath
    property real faza: 0
    property bool mrug: false
    property real podskok: 0

    readonly property var rysunki: [sowa, kot, profesor, robot, zaba, mis]

    // The celebration that fits the expression: a happy character waves
    // and hops, a calm one points, an encouraging one reaches out gently.
    function ozyw() {
        machanie.loops = mina === pedzel.radosc ? 3 : mina === pedzel.spokoj ? 2 : 1;
        machanie.duration = mina === pedzel.radosc ? 800 : mina === pedzel.spokoj ? 1300 : 2200;
        machanie.restart();
        if (mina === pedzel.radosc)
            podskoki.restart();
    }

    Pedzel { id: pedzel }
    PostacSowa { id: sowa; pedzel: pedzel }
    PostacKot { id: kot; pedzel: pedzel }
    PostacProfesor { id: profesor; pedzel: pedzel }
    PostacRobot { id: robot; pedzel: pedzel }
    PostacZaba { id: zaba; pedzel: pedzel }
    PostacMis { id: mis; pedzel: pedzel }

    onNumerChanged: plotno.requestPaint()
    onMinaChanged: plotno.requestPaint()
    onFazaChanged: plotno.requestPaint()
    onMrugChanged: plotno.requestPaint()

    Rectangle {
        visible: postac.cien
        x: (postac.width - width) / 2
        y: 216
        width: 124 + postac.podskok * 1.5
        height: 14
        radius: 7
        color: "#000000"
        opacity: 0.12
    }

    Canvas {
        id: plotno
        width: postac.width
        height: postac.height
        y: postac.podskok
        transform: Scale {
            origin.x: postac.width / 2
            xScale: postac.doLewej ? -1 : 1
        }
        onPaint: {
            var ctx = getContext("2d");
            ctx.reset();
            ctx.clearRect(0, 0, width, height);
            postac.rysunki[Math.max(0, Math.min(5, postac.numer))].rysuj(ctx, postac.mina, postac.faza, postac.mrug);
        }
    }

    NumberAnimation {
        id: machanie
        target: postac
        property: "faza"
        from: 0
        to: 1
        onFinished: postac.faza = 0
    }

    SequentialAnimation {
        id: podskoki
        loops: 3
        NumberAnimation { target: postac; property: "podskok"; to: -16; duration: 200; easing.type: Easing.OutQuad }
        NumberAnimation { target: postac; property: "podskok"; to: 0; duration: 200; easing.type: Easing.InQuad }
    }

    SequentialAnimation {
        running: postac.visible && postac.mina === pedzel.sen
        loops: Animation.Infinite
        NumberAnimation { target: postac; property: "scale"; to: 1.025; duration: 1800; easing.type: Easing.InOutSine }
        NumberAnimation { target: postac; property: "scale"; to: 1; duration: 1800; easing.type: Easing.InOutSine }
    }

    Timer {
        interval: 3400
        repeat: true
        running: postac.visible && postac.mina !== pedzel.sen
        onTriggered: {
            postac.mrug = true;
            koniecMrugniecia.start();
        }
    }

    Timer {
        id: koniecMrugniecia
        interval: 140
        onTriggered: postac.mrug = false
    }
}
