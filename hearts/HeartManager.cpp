#include "hearts/HeartManager.h"

#include "platform/SettingsKeys.h"
#include "platform/SettingsStore.h"

#include <QQmlEngine>

HeartManager &HeartManager::shared()
{
    // Lives until the process ends, like the application object that holds it; QML must never
    // take it over and delete it.
    static HeartManager *instance = [] {
        auto *manager = new HeartManager;
        QQmlEngine::setObjectOwnership(manager, QQmlEngine::CppOwnership);
        return manager;
    }();
    return *instance;
}

HeartManager::HeartManager(QObject *parent)
    : QObject(parent)
{
    // Only the presence of the first-launch mark counts: the value written is false, so reading it
    // as a Boolean would treat every later launch as the first.
    auto &store = SettingsStore::shared();
    if (!store.contains(settingskeys::isFirstLaunch)) {
        m_currentHeartCount = maxHearts;
        store.setInteger(settingskeys::hearts, maxHearts);
        store.setBool(settingskeys::isFirstLaunch, false);
        return;
    }
    // An absent count reads 0 and is refilled like a stored 0; any other value is kept as stored.
    const int stored = store.integerValue(settingskeys::hearts);
    if (stored != 0) {
        m_currentHeartCount = stored;
        return;
    }
    m_currentHeartCount = maxHearts;
    store.setInteger(settingskeys::hearts, maxHearts);
}

void HeartManager::setCurrentHeartCount(int count)
{
    m_currentHeartCount = count;
    saveHeartCount();
    emit currentHeartCountChanged();
}

void HeartManager::saveHeartCount()
{
    SettingsStore::shared().setInteger(settingskeys::hearts, m_currentHeartCount);
}
