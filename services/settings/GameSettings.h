#pragma once

#include <QObject>

// The player's three switches, kept in the settings store under "sound", "music" and "haptic".
// They are read two ways: `isOn` is the plain read that gates sounds, music and haptics (a switch
// never written is off), `menuState` is the read of the menu's switches (a switch never written is
// on; the menu writes all three back when it first shows, so both reads agree from then on).
// Every read goes to the store, so a switch takes effect on its next use.
class GameSettings : public QObject
{
    Q_OBJECT

public:
    enum class Switch {
        sound,
        music,
        haptic,
    };
    Q_ENUM(Switch)

    // The process-wide instance that tells of every change made through `set`.
    static GameSettings &shared();

    static bool isOn(Switch which);
    static bool menuState(Switch which);
    // Stores the switch at once and tells of the change.
    static void set(Switch which, bool on);
    // Stores the menu's reading of all three.
    static void writeBack();

signals:
    void switchChanged(GameSettings::Switch which, bool on);

private:
    using QObject::QObject;
};
