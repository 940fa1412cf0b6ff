import QtQuick
import Vellmoor

// The main menu, the first screen of the window's root stack: every other screen is pushed over it
// by the match state's path. Its state and actions live in `MenuController`.
Item {
    id: root

    property var gameCenterManager: null
    property var languageManager: null
    readonly property alias menu: menu
    readonly property string language: languageManager ? languageManager.currentLanguage : "en"
    readonly property real buttonWidth: width * 0.8
    readonly property real smallButtonWidth: width * 0.18
    // The video the story plays; the story's layer takes it up when it is next made.
    property url storySource: Assets.video("story")
    onStorySourceChanged: storyLayer.prepare()

    function text(key) { return Localizer.text(key, root.language) }

    MenuController {
        id: menu
        gameCenterManager: root.gameCenterManager
        languageManager: root.languageManager
    }

    Component.onCompleted: menu.menuAppear()

    Item {
        id: layers
        objectName: "menuLayers"
        anchors.fill: parent

        // The fill under everything is the night of the menu's picture, row by row, without its moon
        // and scenery: for the second before the picture comes, the buttons' black outlines and
        // shadows stand out against it as they do against the picture (on black they could not be
        // seen, and seemed to arrive with the picture).
        Rectangle {
            anchors.fill: parent
            gradient: Gradient {
                GradientStop { position: 0.0; color: "#0a0520" }
                GradientStop { position: 0.1; color: "#1e1443" }
                GradientStop { position: 0.2; color: "#392c6a" }
                GradientStop { position: 0.3; color: "#52448d" }
                GradientStop { position: 0.42; color: "#3b2b77" }
                GradientStop { position: 0.56; color: "#261561" }
                GradientStop { position: 0.66; color: "#33206a" }
                GradientStop { position: 0.75; color: "#26265a" }
                GradientStop { position: 0.82; color: "#2e2860" }
                GradientStop { position: 0.87; color: "#190e4a" }
                GradientStop { position: 0.93; color: "#110938" }
                GradientStop { position: 1.0; color: "#090421" }
            }
        }

        // Both background pictures open and close through a circle from the screen's centre.
        IrisTransition {
            objectName: "menuBackground"
            anchors.fill: parent
            shown: menu.isBackgroundShown
            blurRadius: 10
            BackdropPicture {
                picture: "Menu Screen"
                area: root
            }
        }
        IrisTransition {
            objectName: "mapsBackground"
            anchors.fill: parent
            shown: menu.isBackgroundShown && menu.showLevelMap
            blurRadius: 10
            BackdropPicture {
                objectName: "mapsBackgroundPicture"
                picture: "mapsTabBackground"
                area: root
                // Decoded the first time the maps show.
                wanted: menu.showLevelMap
            }
        }

        // Top bar.
        Item {
            id: topBar
            y: 70
            width: parent.width
            height: 50
            Image {
                objectName: menu.showLevelMap ? "backButton" : "infoButton"
                x: 10
                height: 50
                fillMode: Image.PreserveAspectFit
                sourceSize.height: 100
                source: Assets.image(menu.topLeftPicture)
                MouseArea { anchors.fill: parent; onClicked: menu.tapTopLeftButton() }
            }
            HeartView {
                objectName: "heartBadge"
                anchors.right: parent.right
                anchors.rightMargin: 20
                width: 100
                height: 50
                MouseArea { anchors.fill: parent; onClicked: menu.toggleHeartAlert() }
            }
        }

        // Menu column.
        Item {
            id: menuColumn
            objectName: "menuColumn"
            anchors.fill: parent
            anchors.topMargin: topBar.y + topBar.height
            visible: opacity > 0
            enabled: !menu.showLevelMap
            opacity: menu.showLevelMap ? 0 : 1
            Behavior on opacity { NumberAnimation { duration: 350 } }

            LottieView {
                objectName: "menuLogo"
                width: root.width * 0.8
                height: width * 0.6
                anchors.horizontalCenter: parent.horizontalCenter
                y: (buttons.y - height) / 2 - 90 + 60
                animationName: "logo2"
                contentMode: true
                isLoop: true
            }

            Column {
                id: buttons
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 90
                spacing: 20

                ButtonView {
                    objectName: "onlineBattleButton"
                    width: root.buttonWidth
                    height: 48
                    text: root.text("ONLINE_BATTLE")
                    pressed: onlineTap.pressed
                    MouseArea { id: onlineTap; anchors.fill: parent; onClicked: menu.openMatchmaking() }
                }
                Item {
                    width: root.buttonWidth
                    height: 48
                    // The glow: soft blue rings behind the button that pulse every 1.5 s while on.
                    Repeater {
                        model: 3
                        Rectangle {
                            required property int index
                            anchors.centerIn: parent
                            width: parent.width + 20 + index * 16
                            height: parent.height + 20 + index * 16
                            radius: height / 2
                            color: "transparent"
                            border.color: Qt.rgba(0.25, 0.45, 1.0, 0.45 - index * 0.12)
                            border.width: 8
                            opacity: glowPulse.strength * glowPulse.level
                        }
                    }
                    QtObject {
                        id: glowPulse
                        property real level: 1
                        // Comes and goes with the tap; the pulse itself runs only while it can be seen.
                        property real strength: menu.isBraskButtonTapped ? 1 : 0
                        Behavior on strength { NumberAnimation { duration: 250 } }
                    }
                    SequentialAnimation {
                        running: menu.isBraskButtonTapped && menuColumn.visible
                        loops: Animation.Infinite
                        NumberAnimation { target: glowPulse; property: "level"; from: 1; to: 0.3; duration: 750 }
                        NumberAnimation { target: glowPulse; property: "level"; from: 0.3; to: 1; duration: 750 }
                    }
                    BraskButtonView {
                        objectName: "versusAIButton"
                        anchors.fill: parent
                        text: root.text("VERSUS_AI")
                        pressed: versusTap.pressed
                        MouseArea { id: versusTap; anchors.fill: parent; onClicked: menu.tapVersusAI() }
                    }
                }
                // Settings row, 12 below.
                Row {
                    anchors.horizontalCenter: parent.horizontalCenter
                    topPadding: -8
                    Repeater {
                        model: menu.settingsButtons
                        Item {
                            required property var modelData
                            required property int index
                            objectName: modelData.name
                            width: root.smallButtonWidth + modelData.left + modelData.right
                            height: 44
                            ButtonView {
                                x: modelData.left
                                width: root.smallButtonWidth
                                height: 44
                                pressed: settingsTap.pressed
                                Image {
                                    anchors.centerIn: parent
                                    width: 32
                                    fillMode: Image.PreserveAspectFit
                                    sourceSize.width: 64
                                    source: Assets.image(menu.settingsPictures[index])
                                }
                            }
                            MouseArea {
                                id: settingsTap
                                anchors.fill: parent
                                onClicked: menu.tapSettingsButton(parent.index)
                            }
                        }
                    }
                }
            }
        }

        // Map pager.
        Item {
            id: pagerFace
            objectName: "pagerFace"
            anchors.fill: parent
            anchors.topMargin: topBar.y + topBar.height
            visible: opacity > 0
            // The face being left takes no taps while it fades out.
            enabled: menu.showLevelMap
            opacity: menu.showLevelMap ? 1 : 0
            Behavior on opacity { NumberAnimation { duration: 350 } }

            // The pages and their pictures are built the first time the maps show, and kept.
            property bool built: false
            onVisibleChanged: if (visible) built = true
            Component.onCompleted: if (visible) built = true

            Item {
                id: pagerBlock
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.verticalCenter: parent.verticalCenter
                anchors.verticalCenterOffset: -root.height * 0.05
                width: root.width
                height: root.height * 0.62

                // The closing page's portal lies behind every page on the frame the pages give
                // their maps: a map covers it exactly, at every screen size, and on the closing
                // page the portal stands where the maps stand.
                Image {
                    id: plate
                    objectName: "pagerPlate"
                    readonly property rect frame: pager.item ? pager.item.mapFrame : Qt.rect(0, 0, 0, 0)
                    x: frame.x
                    y: frame.y
                    width: frame.width
                    height: frame.height
                    source: pagerFace.built ? Assets.image("ContinueImage") : ""
                    sourceSize: Qt.size(width, height)
                }
                // Inside the portal's opening: the lines wrap to its width and begin below its arch.
                Column {
                    objectName: "continueTexts"
                    readonly property rect area: menu.continueTextsArea(Qt.size(plate.width, plate.height))
                    visible: menu.showContinueTexts
                    x: plate.x + area.x
                    y: plate.y + area.y
                    width: area.width
                    TextView {
                        id: onlyIf
                        objectName: "onlyIfText"
                        anchors.horizontalCenter: parent.horizontalCenter
                        wrapWidth: parent.width
                        text: menu.sentenceText("ONLY_IF", root.language)
                        size: menu.fittedTextSize(24, onlyIfWidth.advanceWidth + 2 * padding, parent.width)
                        TextMetrics {
                            id: onlyIfWidth
                            font.family: "OrvaniteRegular"
                            font.pixelSize: 24
                            text: onlyIf.text
                        }
                    }
                    Text {
                        objectName: "findMapsText"
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.WordWrap
                        text: menu.sentenceText("FIND_MAPS", root.language)
                        font.family: "OrvaniteRegular"
                        font.pixelSize: 22
                        font.letterSpacing: 0.72
                        // Deep indigo on the portal's pale glow, unrimmed: a dark rim would only
                        // fill the openings of the Chinese characters.
                        color: Qt.rgba(0.17, 0.07, 0.4, 1)
                        bottomPadding: 30
                    }
                }
                // The pager is a file of its own so that the menu needs no QtQuick.Controls: it loads
                // when the maps first show, not with the first screen.
                Loader {
                    id: pager
                    anchors.fill: parent
                    active: pagerFace.built
                    Component.onCompleted: setSource(Qt.resolvedUrl("MapPager.qml"), { "menu": menu, "view": root })
                }
            }
            Row {
                objectName: "pageDots"
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.top: pagerBlock.bottom
                anchors.topMargin: 10
                spacing: 8
                Repeater {
                    model: menu.numberOfMaps + 1
                    Item {
                        required property int index
                        readonly property bool selected: menu.selectedMap === index + 1
                        objectName: "pageDot" + (index + 1)
                        width: 32
                        height: 32
                        Image {
                            anchors.centerIn: parent
                            width: parent.selected ? 32 : 8
                            height: width
                            source: Assets.image(parent.selected ? "SelectedTabAsset" : "UnselectedTabAsset")
                            sourceSize: Qt.size(64, 64)
                        }
                        MouseArea { anchors.fill: parent; onClicked: menu.selectMap(parent.index + 1) }
                    }
                }
            }
        }

        SparkleView {
            objectName: "particles"
            anchors.fill: parent
            animationName: "particles"
        }

        // Info backdrop.
        Rectangle {
            objectName: "infoBackdrop"
            anchors.fill: parent
            color: Qt.rgba(0, 0, 0, 0.8)
            visible: menu.showCreditScreen
            MouseArea { anchors.fill: parent; onClicked: menu.closeCreditScreen() }
        }

        // The story video exists while its layer is present, and before, from the tap that will
        // show it, unseen and held on its first frame, so that it is ready when the layer shows.
        // Its first frame is the menu's own valley; its poster stands in for it until the player
        // has drawn.
        Loader {
            id: storyLayer
            objectName: "storyVideo"
            anchors.fill: parent
            active: menu.showVideoPlayer || menu.storyVideoReadying
            visible: menu.showVideoPlayer
            opacity: menu.videoPlayerOpacity
            Behavior on opacity { NumberAnimation { duration: 350 } }
            function prepare() {
                setSource(Qt.resolvedUrl("../ui/VideoPlayerView.qml"),
                          { "poster": storyPoster, "playing": false, "source": root.storySource })
            }
            Component.onCompleted: prepare()
            onLoaded: {
                item.playing = Qt.binding(() => menu.showVideoPlayer)
                item.videoEnd.connect(menu.storyVideoEnded)
            }
            Component {
                id: storyPoster
                StoryPoster { area: root }
            }
        }

        Rectangle {
            objectName: "heartsBackdrop"
            anchors.fill: parent
            color: Qt.rgba(0, 0, 0, 0.8)
            visible: menu.showHeartAlert
            MouseArea { anchors.fill: parent; onClicked: menu.closeHeartAlert() }
        }

        Loader {
            objectName: "heartsPopUp"
            anchors.fill: parent
            anchors.bottomMargin: 100
            enabled: menu.showHeartAlert
            // Not drawn at all once shrunk away (a scale of 0 leaves nothing to see); built the
            // first time it opens, then kept.
            visible: scale > 0
            active: false
            onVisibleChanged: if (visible) active = true
            scale: menu.showHeartAlert ? 1 : 0
            Behavior on scale { NumberAnimation { duration: menu.showHeartAlert ? 500 : 1; easing.type: Easing.OutBack } }
            source: Qt.resolvedUrl("../hearts/HeartStatusView.qml")
            onLoaded: {
                item.isPresent = Qt.binding(() => menu.showHeartAlert)
                item.isPresentEdited.connect((value) => menu.showHeartAlert = value)
            }
        }

        // Info panel: credits and the list buttons, built the first time it opens, then kept. It, the
        // hearts pop-up and the story video are named by address, so that their files and what
        // they import (Qt Quick Shapes, Qt Multimedia) load when they first show.
        Loader {
            objectName: "infoPanel"
            anchors.centerIn: parent
            enabled: menu.showCreditScreen
            visible: scale > 0
            active: false
            onVisibleChanged: if (visible) active = true
            scale: menu.showCreditScreen ? 1 : 0
            Behavior on scale { NumberAnimation { duration: menu.showCreditScreen ? 500 : 1; easing.type: Easing.OutBack } }
            Component.onCompleted: setSource(Qt.resolvedUrl("InfoPanel.qml"), { "menu": menu, "view": root })
        }

        // Reset confirmation: the reset first, then CANCEL, the safe choice; the loud face marks the
        // one that loses progress. Built when it opens: the first screen does not carry it.
        Loader {
            anchors.fill: parent
            active: menu.showResetGameAlert
            sourceComponent: AlertView {
                objectName: "resetAlert"
                shown: true
                title: root.text("YOU_SURE")
                message: root.text("LOSE_PROGRESS")
                AlertAction {
                    objectName: "resetConfirmButton"
                    danger: true
                    text: root.text("RESET_GAME_2")
                    onTapped: menu.resetProgress()
                }
                AlertAction {
                    objectName: "resetCancelButton"
                    text: root.text("CANCEL")
                    onTapped: menu.cancelReset()
                }
            }
        }
    }
}
