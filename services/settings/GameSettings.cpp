/*
 * Maps each switch to its settings key and reads or writes it through the shared store on every
 * call. The static set() still emits switchChanged on the shared instance, so listeners connect to
 * that object.
 */
#include "services/settings/GameSettings.h"

#include "platform/SettingsKeys.h"
#include "platform/SettingsStore.h"

namespace {
QString keyOf(GameSettings::Switch which)
{
    switch (which) {
    case GameSettings::Switch::sound:
        return settingskeys::sound;
    case GameSettings::Switch::music:
        return settingskeys::music;
    case GameSettings::Switch::haptic:
        return settingskeys::haptic;
    }
    // Reached only for a value outside the enum, which yields an empty key.
    return {};
}
} // namespace

GameSettings &GameSettings::shared()
{
    static GameSettings *instance = new GameSettings;
    return *instance;
}

bool GameSettings::isOn(Switch which)
{
    return SettingsStore::shared().boolValue(keyOf(which));
}

bool GameSettings::menuState(Switch which)
{
    const QString key = keyOf(which);
    SettingsStore &store = SettingsStore::shared();
    // A key that was never written counts as on.
    return !store.contains(key) || store.boolValue(key);
}

void GameSettings::set(Switch which, bool on)
{
    SettingsStore::shared().setBool(keyOf(which), on);
    emit shared().switchChanged(which, on);
}

void GameSettings::writeBack()
{
    // Each switch is stored as it was read, so switches never written become stored as on, and
    // switchChanged fires for all three even when nothing changes.
    for (Switch which : { Switch::sound, Switch::music, Switch::haptic })
        set(which, menuState(which));
}
