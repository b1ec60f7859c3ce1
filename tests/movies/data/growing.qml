import QtQuick

// Its start keeps taking memory and never returns.
Item {
    function startuj() {
        var kept = [];
        while (true)
            kept.push(new Array(1000000).fill(7));
    }
}
