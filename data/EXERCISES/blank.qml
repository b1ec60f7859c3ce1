import QtQuick

// The empty movie: loading it stops and unloads whatever played before.
Item {
    width: 900
    height: 600

    property bool playing: false
}
