pragma Singleton
import QtQuick

// The game's palette. Screens ask for a colour asset by its exact name through named(); QML
// property names cannot start with a capital letter, so the asset names live in a table.
// The lower-case properties are the palette the pictures are drawn from, for views that draw
// their own shapes in the same look.
QtObject {
    // Night sky behind every screen.
    readonly property color night: "#140b33"
    readonly property color nightDeep: "#0b0620"
    readonly property color dusk: "#2b1b66"

    // Lavender cards (pause, result, hearts).
    readonly property color cardTop: Qt.rgba(0.7333, 0.7614, 1.0, 1)
    readonly property color cardBottom: Qt.rgba(0.5365, 0.4753, 0.9125, 1)
    readonly property color cardText: Qt.rgba(0.83, 0.85, 1.0, 1)

    // The two sides.
    readonly property color red: "#ff3559"
    readonly property color redLight: "#ff7461"
    readonly property color redDark: "#8e002b"
    readonly property color blue: "#369eff"
    readonly property color blueLight: "#8fd0ff"
    readonly property color blueDark: "#0b3fae"

    // Accents.
    readonly property color gold: "#ffd36b"
    readonly property color mint: Qt.rgba(0.4125, 1.0, 0.859, 1)
    readonly property color switchTrack: Qt.rgba(43 / 255, 18 / 255, 0.4, 1)

    // The styled text and button faces: white letters, black outlines and hard shadows, and a
    // white gloss fading down the upper third of a face.
    readonly property color letters: "white"
    readonly property color outline: "black"
    readonly property color glossTop: Qt.rgba(1, 1, 1, 0.55)
    readonly property color glossBottom: Qt.rgba(1, 1, 1, 0.05)
    // A kit button under a finger: its face darkens by this shade.
    readonly property color pressedShade: Qt.rgba(0.04, 0.02, 0.14, 0.3)
    // A kit button that cannot be pressed yet: a greyed violet face, still outlined, with pale
    // grey letters, so it reads as waiting rather than missing.
    readonly property color unavailableFill: "#6d6794"
    readonly property color unavailableShadow: "#48426b"
    readonly property color unavailableLetters: "#c9c6dc"
    // The tutorial guide's panel: the deep violet of the night with a pale lavender rim.
    readonly property color guidePanel: Qt.rgba(0.11, 0.06, 0.3, 0.94)
    readonly property color guidePanelRim: Qt.rgba(0.73, 0.76, 1.0, 0.85)
    // The switch's knob when off: pale, so it stands out on the dark track as clearly as the
    // mint knob does when on.
    readonly property color switchKnobOff: "#c4bde8"
    // The screen behind a card or an alert.
    readonly property color dimming: Qt.rgba(0, 0, 0, 0.65)
    // Soft shadows under cards and the heart badge.
    readonly property color cardShadow: Qt.rgba(0, 0, 0, 0.45)
    readonly property color badgeShadow: Qt.rgba(0, 0, 0, 0.25)
    // The thin bar a scrolling view shows while it moves: the grey Qt's own indicator had.
    readonly property color scrollIndicator: "#b8b8b8"

    readonly property var table: ({
        "AnotherPause": "#5b3fd6",
        "ButtonColor": "#7b5cff",
        "ShadowColor": "#4526b8",
        "ButtonColor3": "#ff4f7e",
        "ShadowColor3": "#b8234d",
        "ShadowColor4": "#7a1234",
        "ButtonColor4": "#6a4cf2",
        "tutorialGreen": "#7cf5b0",
        "tutorialYellow": "#ffd66b",
        "tutorialBlue": "#7cc2ff"
    })

    // The colour asset called `name`; an unknown name gives magenta so that it shows at once.
    function named(name) {
        const value = table[name];
        return value === undefined ? "#ff00ff" : value;
    }

    function has(name) {
        return table[name] !== undefined;
    }
}
