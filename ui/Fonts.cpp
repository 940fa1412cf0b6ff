#include "ui/Fonts.h"

#include <QFont>
#include <QFontDatabase>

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
        // Without a substitute Qt picks any font with Han glyphs, often a Japanese cut; the
        // Simplified Chinese one keeps the shapes Chinese readers expect.
        const QStringList cjk = { QStringLiteral("Noto Sans CJK SC"), QStringLiteral("Noto Sans SC") };
        for (const char *family : { fonts::display, fonts::countdown, fonts::speechBubble })
            QFont::insertSubstitutions(QString::fromUtf8(family), cjk);
    }
    return registered;
}
