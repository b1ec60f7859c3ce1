import QtQuick

// A soft white cloud, 300 × 90, made of overlapping round puffs.
Item {
    width: 300
    height: 90

    Repeater {
        // [centre x, centre y, width, height]
        model: [[70, 50, 140, 70], [150, 38, 170, 76], [232, 52, 140, 64], [150, 66, 290, 46]]
        Rectangle {
            required property var modelData
            x: modelData[0] - width / 2
            y: modelData[1] - height / 2
            width: modelData[2]
            height: modelData[3]
            radius: height / 2
            color: "#FFFFFF"
        }
    }
}
