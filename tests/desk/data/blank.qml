import QtQuick

// The empty movie that is loaded to unload another.
Item {
    property bool playing: false
}
