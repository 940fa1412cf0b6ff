/*
 * Tracks, for one page of the map pager, whether its map is sealed, whether its first button opens
 * the tutorial, and whether the seal layer has been lifted. refresh works out the two layer flags
 * from the page's bundle, the manager's current bundle and the stored tutorial flag. It runs on
 * construction, on every setter, and whenever the manager's bundle or navigation path changes.
 * startUnsealAnimation runs when the page comes on screen and, on the first showing ever,
 * schedules unsealMap, which lifts the seal and stores that it has been opened.
 */
#include "menu/MapsTab.h"

#include "engine/Levels.h"
#include "match/GameCenterManager.h"
#include "menu/LevelMapRules.h"
#include "platform/SettingsKeys.h"
#include "platform/SettingsStore.h"

namespace {
// A raw value with no matching bundle falls back to the first map, so a bad setting still shows a
// page.
GameLevelBundle bundleOrFirst(int raw)
{
    return gameLevelBundleFromRaw(raw).value_or(GameLevelBundle::bundle1);
}
} // namespace

// Starting from the stored flag means a page made after the seal was once opened never shows the
// seal.
MapsTab::MapsTab(QObject *parent)
    : QObject(parent)
    , m_showSeal(sealOpenedBefore())
{
    refresh();
}

void MapsTab::setGameCenterManager(GameCenterManager *manager)
{
    if (m_manager == manager)
        return;
    // Dropping every connection from the old manager keeps a replaced manager from still
    // triggering refresh.
    if (m_manager)
        disconnect(m_manager, nullptr, this, nullptr);
    m_manager = manager;
    if (manager) {
        connect(manager, &GameCenterManager::currentBundleChanged, this, &MapsTab::refresh);
        // Coming back from a pushed screen (the tutorial writes its flag before it leaves).
        connect(manager, &GameCenterManager::pathChanged, this, &MapsTab::refresh);
    }
    emit gameCenterManagerChanged();
    refresh();
}

void MapsTab::setLevelBundle(int bundle)
{
    if (m_levelBundle == bundle)
        return;
    m_levelBundle = bundle;
    emit levelBundleChanged();
    refresh();
}

void MapsTab::setShowSeal(bool value)
{
    if (m_showSeal == value)
        return;
    m_showSeal = value;
    emit showSealChanged();
}

bool MapsTab::sealOpenedBefore()
{
    return SettingsStore::shared().boolValue(settingskeys::firstShowMap);
}

void MapsTab::refresh()
{
    const GameLevelBundle page = bundleOrFirst(m_levelBundle);
    // With no manager, progress counts as the first map.
    const GameLevelBundle current = bundleOrFirst(m_manager ? m_manager->currentBundle() : 1);
    const bool sealed = levelmap::isSealed(current, page);
    // Only an unsealed first page can lead into the tutorial, and then only as
    // levelmap::opensTutorial decides from level 1-1 and the stored tutorial flag.
    const bool isTutorial = !sealed && page == GameLevelBundle::bundle1
        && levelmap::opensTutorial(
            GameLevel::level1_1, SettingsStore::shared().boolValue(settingskeys::tutorialDone));
    // Both flags share layerChanged, so it is emitted once when either one changes and not at all
    // otherwise.
    if (sealed == m_sealed && isTutorial == m_isTutorial)
        return;
    m_sealed = sealed;
    m_isTutorial = isTutorial;
    emit layerChanged();
}

void MapsTab::startUnsealAnimation()
{
    // Refreshing first makes the layer match the progress at the moment the page appears.
    refresh();
    if (m_showSeal)
        return;
    if (sealOpenedBefore()) {
        // Another page opened the seal while this one was off screen: nothing may stay over a map
        // that will never unseal.
        setShowSeal(true);
        return;
    }
    // A wait that is already pending is kept, so repeated appearances schedule a single unseal.
    if (Scheduler::shared().isPending(m_unseal))
        return;
    m_unseal = Scheduler::shared().after(unsealDelay, this, [this] { unsealMap(); });
}

void MapsTab::unsealMap()
{
    setShowSeal(true);
    // Storing the flag makes sealOpenedBefore true for the other pages and for every later run.
    SettingsStore::shared().setBool(settingskeys::firstShowMap, true);
}
