#include "platform/SystemTexts.h"

namespace {

struct Entry
{
    const char *english;
    const char *tr;
    const char *de;
    const char *fr;
    const char *es;
    const char *zh;
};

// %1 is a display name or a count. A Chinese line may break between any two characters, so the
// invitation puts the name on a line of its own rather than let a long name split a word.
constexpr Entry entries[] = {
    { "Player disconnected", "Oyuncunun bağlantısı kesildi", "Spieler getrennt", "Joueur déconnecté",
        "Jugador desconectado", "玩家已断开连接" },
    { "The other player disconnected from the match!", "Diğer oyuncunun maçla bağlantısı kesildi!",
        "Der andere Spieler hat die Verbindung zum Spiel getrennt!",
        "L’autre joueur s’est déconnecté de la partie !", "¡El otro jugador se ha desconectado de la partida!",
        "另一位玩家已断开与对局的连接！" },
    { "OK", "Tamam", "OK", "OK", "Aceptar", "好" },
    { "%1 invites you to play", "%1 seni oynamaya davet ediyor", "%1 lädt dich zu einem Spiel ein",
        "%1 vous invite à jouer", "%1 te invita a jugar", "%1\n邀请你一起玩" },
    { "%1 more waiting", "Bekleyen diğer davetler: %1", "Weitere Einladungen: %1", "Autres invitations : %1",
        "Más invitaciones: %1", "还有 %1 个邀请" },
    { "Accept", "Kabul et", "Annehmen", "Accepter", "Aceptar", "接受" },
    { "Decline", "Reddet", "Ablehnen", "Refuser", "Rechazar", "拒绝" },
};

const char *wording(const Entry &entry, const QString &language)
{
    if (language == QLatin1String("tr"))
        return entry.tr;
    if (language == QLatin1String("de"))
        return entry.de;
    if (language == QLatin1String("fr"))
        return entry.fr;
    if (language == QLatin1String("es"))
        return entry.es;
    if (language == QLatin1String("zh-Hans"))
        return entry.zh;
    return entry.english;
}

SystemTexts::LanguagePreparer preparer = nullptr;

// The game's language for one preferred language of the system, or none.
QString gameLanguage(const QLocale &locale)
{
    switch (locale.language()) {
    case QLocale::English:
        return QStringLiteral("en");
    case QLocale::Turkish:
        return QStringLiteral("tr");
    case QLocale::German:
        return QStringLiteral("de");
    case QLocale::French:
        return QStringLiteral("fr");
    case QLocale::Spanish:
        return QStringLiteral("es");
    case QLocale::Chinese:
        // Only simplified characters are in the tables; a traditional reader gets English, as
        // the platform does for a language the application does not have.
        return locale.script() == QLocale::TraditionalHanScript ? QString() : QStringLiteral("zh-Hans");
    default:
        return {};
    }
}

} // namespace

SystemTexts::SystemTexts(QObject *parent)
    : QObject(parent)
    , m_language(languageFor(QLocale::system()))
{
    if (preparer)
        preparer(m_language);
}

void SystemTexts::setLanguagePreparer(LanguagePreparer prepare)
{
    preparer = prepare;
}

QStringList SystemTexts::wordings()
{
    QStringList all;
    for (const Entry &entry : entries)
        all << QString::fromUtf8(entry.english);
    return all;
}

QString SystemTexts::languageFor(const QLocale &locale)
{
    for (const QString &name : locale.uiLanguages()) {
        const QString language = gameLanguage(QLocale(name));
        if (!language.isEmpty())
            return language;
    }
    return QStringLiteral("en");
}

QString SystemTexts::text(const QString &english, const QString &language)
{
    for (const Entry &entry : entries) {
        if (english == QLatin1String(entry.english))
            return QString::fromUtf8(wording(entry, language));
    }
    return english;
}
