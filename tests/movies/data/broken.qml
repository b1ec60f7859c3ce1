import QtQuick

Item {
    width: 100
    function startuj() { return "never" }
    height: 100 +
}
