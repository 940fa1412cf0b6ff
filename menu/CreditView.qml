import QtQuick
import QtQuick.Shapes
import Vellmoor

// The credits card: the game's logo and the two credited people with their roles and profile
// buttons, in a scroll area that drifts down by itself each time the card is presented. The card
// scales in and out with `isPresent`, the presenter's flag; the close button asks for it to flip
// through `isPresentEdited`, and the presenter writes the new value into its own flag:
//     CreditView { isPresent: menu.showCreditScreen; languageManager: appLanguageManager
//                  onIsPresentEdited: value => menu.showCreditScreen = value }
// The card's content is made anew for each presentation, so it always starts from the top.
Item {
    id: root

    property bool isPresent: false
    property var languageManager: null
    signal isPresentEdited(bool isPresent)

    readonly property string language: languageManager ? languageManager.currentLanguage : "en"
    readonly property color nameColor: Qt.rgba(0.62, 0.55, 0.95, 1)
    // The names' violet, deepened until the smaller role lines read clearly on the pale card.
    readonly property color roleColor: Qt.rgba(0.32, 0.25, 0.70, 1)
    readonly property bool cardShown: isPresent || card.scale > 0
    // Counts the presentations; each one gets a card of its own.
    property int presentation: 0

    onIsPresentChanged: if (isPresent) presentation++

    function closeCredits() {
        isPresentEdited(!isPresent)
    }

    implicitWidth: card.width
    implicitHeight: card.height

    Item {
        id: card
        objectName: "creditCard"
        anchors.centerIn: parent
        width: 307
        height: 326
        scale: root.isPresent ? 1 : 0
        visible: scale > 0

        Behavior on scale {
            NumberAnimation {
                // In with a little overshoot, out with the close button's ease-out of 0.5 s.
                duration: 500
                easing.type: root.isPresent ? Easing.OutBack : Easing.OutQuad
            }
        }

        // One new card for each presentation, even when it comes back while still scaling out.
        Repeater {
            model: root.cardShown ? [root.presentation] : []
            delegate: cardContent
        }
    }

    Component {
        id: cardContent

        Item {
            width: card.width
            height: card.height
            // The card's back: a rounded rectangle lit pink at the top right, violet at the bottom left.
            Shape {
                anchors.fill: parent
                ShapePath {
                    strokeWidth: -1
                    fillGradient: LinearGradient {
                        x1: 307
                        y1: 0
                        x2: 0
                        y2: 326
                        GradientStop { position: 0; color: Qt.rgba(1.0, 0.74, 0.83, 1) }
                        GradientStop { position: 1; color: Qt.rgba(0.41, 0.33, 0.88, 1) }
                    }
                    startX: 48
                    startY: 0
                    PathLine { x: 307 - 48; y: 0 }
                    PathArc { x: 307; y: 48; radiusX: 48; radiusY: 48 }
                    PathLine { x: 307; y: 326 - 48 }
                    PathArc { x: 307 - 48; y: 326; radiusX: 48; radiusY: 48 }
                    PathLine { x: 48; y: 326 }
                    PathArc { x: 0; y: 326 - 48; radiusX: 48; radiusY: 48 }
                    PathLine { x: 0; y: 48 }
                    PathArc { x: 48; y: 0; radiusX: 48; radiusY: 48 }
                }
            }

            Item {
                id: layers
                anchors.centerIn: parent
                width: 284
                height: 302

                CardShadow {
                    anchors.fill: parent
                    anchors.topMargin: 10
                    anchors.bottomMargin: -10
                    radius: 36
                    blur: 8
                    color: Qt.rgba(0, 0, 0, 0.45)
                }
                Image {
                    anchors.fill: parent
                    source: Assets.image("CreditBackground")
                    sourceSize: Qt.size(2 * width, 2 * height)
                    fillMode: Image.PreserveAspectCrop
                }

                ScrollableView {
                    id: scroll
                    objectName: "creditScroll"
                    anchors.fill: parent
                    animationDuration: 6.0
                    showsScrollIndicator: false
                    axis: Qt.Vertical

                    Item {
                        width: scroll.width
                        // The drift's target is a place to rest: the content reaches at least one
                        // card's height below it, so the drift ends on whole rows, never on empty card.
                        height: Math.max(column.height, CreditLinks.autoScrollTarget.y + scroll.height)

                        Column {
                            id: column
                            objectName: "creditContent"
                            anchors.horizontalCenter: parent.horizontalCenter
                            width: 270
                            spacing: 8

                            // The container drifts to the target by its own rule, after its delay.
                            function startAutoScroll() {
                                scroll.offset = CreditLinks.autoScrollTarget
                            }

                            // Runs each time the card is presented, since the content is new each time.
                            Component.onCompleted: startAutoScroll()

                            Item { width: 1; height: 1 }
                            Item {
                                width: 270
                                height: 48 + 168
                                Image {
                                    objectName: "creditLogo"
                                    anchors.bottom: parent.bottom
                                    width: 270
                                    height: 168
                                    source: Assets.image("CreditLogo")
                                    sourceSize: Qt.size(540, 336)
                                    fillMode: Image.PreserveAspectCrop
                                }
                            }
                            Item {
                                anchors.horizontalCenter: parent.horizontalCenter
                                width: 164
                                height: 10 + 48
                                Image {
                                    objectName: "creditLine"
                                    anchors.bottom: parent.bottom
                                    width: 164
                                    height: 48
                                    source: Assets.image("CreditLine")
                                    sourceSize: Qt.size(328, 96)
                                    fillMode: Image.PreserveAspectFit
                                }
                            }
                            Column {
                                objectName: "creditNames"
                                anchors.horizontalCenter: parent.horizontalCenter
                                width: 168
                                spacing: 0

                                CreditName {
                                    name: "ZEBRIN"
                                    roleKey: "DESIGNER"
                                    linkKey: CreditLinks.designerLinkKey
                                    buttonPicture: "ZebrinButton"
                                    nameTopPadding: 24
                                    nameColor: root.nameColor
                                    roleColor: root.roleColor
                                    language: root.language
                                }
                                CreditName {
                                    name: "OLVAST"
                                    roleKey: "DEVELOPER"
                                    linkKey: CreditLinks.developerLinkKey
                                    buttonPicture: "OlvastButton"
                                    nameTopPadding: 24
                                    nameColor: root.nameColor
                                    roleColor: root.roleColor
                                    language: root.language
                                }
                            }
                            Item { width: 1; height: 1 }
                        }
                    }
                }

                Image {
                    objectName: "closeButton"
                    anchors.centerIn: parent
                    anchors.horizontalCenterOffset: 138
                    anchors.verticalCenterOffset: -138
                    width: 44
                    height: 44
                    source: Assets.image("CreditButton")
                    sourceSize: Qt.size(88, 88)
                    fillMode: Image.PreserveAspectCrop
                    opacity: closeTap.pressed ? 0.7 : 1
                    TapHandler {
                        id: closeTap
                        onTapped: root.closeCredits()
                    }
                }
            }
        }
    }

    // One credited person: the name, the role under it and the button to the person's profile,
    // each on a line of its own.
    component CreditName: Column {
        id: person

        property string name
        property string roleKey
        property string linkKey
        property string buttonPicture
        property real nameTopPadding: 0
        property color nameColor
        property color roleColor
        property string language

        width: 168
        spacing: 0

        Text {
            objectName: "name_" + person.name
            anchors.horizontalCenter: parent.horizontalCenter
            topPadding: person.nameTopPadding
            text: person.name
            font.family: "OrvaniteRegular"
            font.pixelSize: 28
            color: person.nameColor
        }
        Text {
            objectName: "role_" + person.roleKey
            anchors.horizontalCenter: parent.horizontalCenter
            bottomPadding: 6
            text: Localizer.text(person.roleKey, person.language)
            font.family: "OrvaniteRegular"
            font.pixelSize: 23
            color: person.roleColor
        }
        Image {
            objectName: "profileButton_" + person.linkKey
            width: 168
            height: implicitWidth > 0 ? width * implicitHeight / implicitWidth : 52
            source: Assets.image(person.buttonPicture)
            sourceSize.width: 2 * width
            fillMode: Image.PreserveAspectFit
            opacity: profileTap.pressed ? 0.7 : 1
            TapHandler {
                id: profileTap
                onTapped: CreditLinks.openProfile(person.linkKey)
            }
        }
    }
}
