import QtQuick
import QtQuick.Window
import Vellmoor

// The hearts pop-up: a lavender card with its picture, a header picture above it, the title "∞ "
// and the word for hearts, and a close tab. It fills the space its presenter gives it; the presenter
// decides when it shows. `isPresent` is the presenter's flag: the close tab asks for it to flip
// through `isPresentEdited`, and the presenter writes the new value into its own flag, e.g.
//     HeartStatusView { isPresent: menu.showHeartAlert
//                       onIsPresentEdited: value => menu.showHeartAlert = value }
Item {
    id: root

    property bool isPresent: false
    signal isPresentEdited(bool isPresent)

    // The close tab hangs from half the height of the screen, whatever space the pop-up is given.
    readonly property real screenHeight: Window.window ? Window.window.height : Screen.height

    // Card.
    Item {
        id: card
        anchors.centerIn: parent
        width: 272
        height: 166

        // Its shadow, soft and 32 points down, under the lavender face (a picture: the face's
        // gradient runs corner to corner).
        SoftShadow {
            anchors.fill: parent
            anchors.topMargin: 32
            anchors.bottomMargin: -32
            radius: 44
            blur: 16
            color: Colors.cardShadow
        }
        Image {
            anchors.fill: parent
            source: Assets.image("heartCard")
            sourceSize: Qt.size(width, height)
        }
        Image {
            anchors.centerIn: parent
            width: 252
            height: implicitWidth > 0 ? width * implicitHeight / implicitWidth : 0
            source: Assets.image("HeartBackground")
            sourceSize.width: width
            fillMode: Image.PreserveAspectFit
        }
    }

    // Header picture: 50 points below the first of three equal flexible spaces.
    Image {
        id: header
        x: (root.width - width) / 2
        y: 50 + Math.max(0, root.height - 50 - height) / 3
        width: 116
        height: implicitWidth > 0 ? width * implicitHeight / implicitWidth : 0
        source: Assets.image("HeartHeader")
        sourceSize.width: width
        fillMode: Image.PreserveAspectFit
    }

    // Title.
    Text {
        objectName: "title"
        anchors.horizontalCenter: parent.horizontalCenter
        y: (root.height - (height + 10)) / 2 + 10
        width: 253
        text: HeartStatusText.title(appLanguageManager ? appLanguageManager.currentLanguage : "en")
        font.family: "OrvaniteRegular"
        font.pixelSize: 32
        font.letterSpacing: 0.96
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        color: "white"
    }

    // Close tab. Its touch area is at least a fingertip tall, however flat the picture is.
    Item {
        id: closeButton
        objectName: "closeButton"
        anchors.horizontalCenter: parent.horizontalCenter
        y: root.screenHeight / 2
        width: 75
        height: Math.max(closeFace.height, 44)

        Image {
            id: closeFace
            width: parent.width
            height: implicitWidth > 0 ? width * implicitHeight / implicitWidth : 0
            source: Assets.image("closeTab")
            sourceSize.width: width
            fillMode: Image.PreserveAspectFit
        }
        TapHandler {
            onTapped: root.isPresentEdited(!root.isPresent)
        }
    }
}
