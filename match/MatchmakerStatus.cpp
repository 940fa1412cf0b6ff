#include "match/MatchmakerStatus.h"

#include "services/language/Localized.h"
#include "services/language/TextKey.h"

using Phase = gameservice::Matchmaker::Phase;

const char *matchmakerStatusKey(Phase phase)
{
    switch (phase) {
    case Phase::idle:
        return nullptr;
    case Phase::searching:
        return textKey("MATCHMAKER_SEARCHING");
    case Phase::inviting:
        return textKey("MATCHMAKER_INVITING");
    case Phase::invitationAccepted:
        return textKey("MATCHMAKER_ACCEPTED");
    case Phase::joining:
        return textKey("MATCHMAKER_JOINING");
    case Phase::found:
        return textKey("MATCHMAKER_FOUND");
    case Phase::failed:
        return textKey("MATCHMAKER_FAILED");
    case Phase::cancelled:
        return textKey("MATCHMAKER_CANCELLED");
    }
    return nullptr;
}

QString matchmakerStatusText(Phase phase, const QString &peerName, const QString &languageCode)
{
    const char *key = matchmakerStatusKey(phase);
    if (!key)
        return {};
    // A plain replacement: a name is the player's own choice and may itself hold "%1" or "%2".
    return localized(QString::fromLatin1(key), languageCode).replace(QStringLiteral("%1"), peerName);
}
