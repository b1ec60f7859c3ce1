import QtQuick

// Its start never returns.
Item {
    function startuj() {
        while (true) {
        }
    }
}
