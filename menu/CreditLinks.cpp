/*
 * Opens a credits profile by reading its address from the shared settings and passing it to the
 * shared URL opener.
 */
#include "menu/CreditLinks.h"

#include "platform/SettingsStore.h"
#include "platform/urlopener/UrlOpener.h"

CreditLinks::CreditLinks(QObject *parent)
    : QObject(parent)
{ }

bool CreditLinks::openProfile(const QString &settingKey)
{
    return urls::UrlOpener::shared().openAddress(SettingsStore::shared().stringValue(settingKey));
}
