#include "ui/Fonts.h"

#include "platform/SystemTexts.h"
#include "services/language/AppLanguageManager.h"

#include <QFont>
#include <QFontDatabase>

namespace {

const char *const bundledFamilies[] = { fonts::display, fonts::countdown, fonts::speechBubble };

// Without a substitute Qt picks any font with Han glyphs, often a Japanese cut; the Simplified
// Chinese one keeps the shapes Chinese readers expect. It draws what the bundled Han face lacks
// (a player's name), in the regular weight the system has.
const QStringList systemHan = { QStringLiteral("Noto Sans CJK SC"), QStringLiteral("Noto Sans SC") };

void fallBackTo(const QStringList &families)
{
    for (const char *family : bundledFamilies) {
        QFont::removeSubstitutions(QString::fromUtf8(family));
        QFont::insertSubstitutions(QString::fromUtf8(family), families);
    }
}

} // namespace

QStringList registerApplicationFonts()
{
    static const QStringList files = { QStringLiteral(":/fonts/OrvaniteRegular.ttf"),
        QStringLiteral(":/fonts/TrickyJimmy.ttf"), QStringLiteral(":/fonts/ZebrinSpeechBubble.otf") };
    static QStringList registered;
    if (registered.isEmpty()) {
        for (const QString &file : files) {
            const int id = QFontDatabase::addApplicationFont(file);
            if (id >= 0)
                registered += QFontDatabase::applicationFontFamilies(id);
        }
        fallBackTo(systemHan);
        AppLanguageManager::setLanguagePreparer([](const QString &language) { prepareFontsFor(language); });
        // The platform's alerts speak the system's language, which may be Chinese in a game that is not.
        SystemTexts::setLanguagePreparer([](const QString &language) { prepareFontsFor(language); });
    }
    return registered;
}

bool prepareFontsFor(const QString &language)
{
    static bool added = false;
    if (added || !language.startsWith(QLatin1String("zh")))
        return added;
    // The substitutes first: adding the face then clears Qt's caches of fonts and fallbacks.
    fallBackTo(QStringList { QString::fromUtf8(fonts::han) } + systemHan);
    added = QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/OrvaniteHan.otf")) >= 0;
    if (!added)
        fallBackTo(systemHan);
    return added;
}
