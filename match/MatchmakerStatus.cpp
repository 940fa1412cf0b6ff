/*
 * Turns the sheet's raw facts into what it shows, in steps. signIn condenses the sign-in answer.
 * stage combines that with the service and the matchmaker's phase. look maps the stage, plus the
 * reason of a failed search, to a status key, three flags and a close key. message then localizes
 * the key and puts the peer's name in. None of them keeps state between calls.
 */
#include "match/MatchmakerStatus.h"

#include "services/language/Localized.h"
#include "services/language/TextKey.h"

namespace matchmakersheet {

using Phase = gameservice::Matchmaker::Phase;
using Reason = gameservice::Error::Reason;

SignIn signIn(bool signedIn, std::optional<Reason> failure)
{
    // Being signed in decides on its own: a failure left over from an earlier attempt is ignored.
    if (signedIn)
        return SignIn::signedIn;
    if (!failure)
        return SignIn::pending;
    // Only a lost connection counts as unreachable; every other reason, other included, is a
    // refusal. For example connectionLost gives unreachable and notSignedIn gives refused.
    return *failure == Reason::connectionLost ? SignIn::unreachable : SignIn::refused;
}

Stage stage(bool hasService, SignIn signIn, bool hasMatchmaker, Phase phase)
{
    // Without a service nothing else matters, whatever the sign-in or the matchmaker say.
    if (!hasService)
        return Stage::unavailable;
    // A search is started only once signed in; one that was running when the sign-in went
    // reports its own failure.
    if (!hasMatchmaker) {
        switch (signIn) {
        case SignIn::signedIn:
            // Signed in but holding no matchmaker means the service made none, which leaves the
            // sheet nothing to do but close.
            return Stage::unavailable;
        case SignIn::pending:
            return Stage::signingIn;
        case SignIn::unreachable:
            return Stage::unreachable;
        case SignIn::refused:
            return Stage::signInRefused;
        }
    }
    switch (phase) {
    case Phase::idle:
    // An idle matchmaker already shows as searching.
    case Phase::searching:
        return Stage::searching;
    case Phase::inviting:
        return Stage::inviting;
    case Phase::invitationAccepted:
        return Stage::invitationAccepted;
    case Phase::joining:
        return Stage::joining;
    case Phase::found:
        return Stage::found;
    case Phase::failed:
        return Stage::failed;
    case Phase::cancelled:
        return Stage::cancelled;
    }
    // Reached only for a phase outside its named values; unavailable leaves just the close button.
    return Stage::unavailable;
}

namespace {

const char *failureKey(Reason reason)
{
    // Reason::other breaks out to the generic failure text below, as does any value outside the
    // named reasons.
    switch (reason) {
    case Reason::other:
        break;
    case Reason::notSignedIn:
        return textKey("MATCHMAKER_NOT_SIGNED_IN");
    case Reason::connectionLost:
        return textKey("MATCHMAKER_CONNECTION_LOST");
    case Reason::unknownPlayer:
        return textKey("MATCHMAKER_UNKNOWN_PLAYER");
    case Reason::selfInvite:
        return textKey("MATCHMAKER_SELF_INVITE");
    case Reason::busy:
        return textKey("MATCHMAKER_PLAYER_BUSY");
    case Reason::inviteClosed:
        return textKey("MATCHMAKER_INVITE_CLOSED");
    case Reason::declined:
        return textKey("MATCHMAKER_DECLINED");
    case Reason::expired:
        return textKey("MATCHMAKER_EXPIRED");
    case Reason::peerGone:
        return textKey("MATCHMAKER_PEER_GONE");
    case Reason::withdrawn:
        return textKey("MATCHMAKER_WITHDRAWN");
    }
    return textKey("MATCHMAKER_FAILED");
}

} // namespace

Look look(Stage stage, Reason failure)
{
    const char *cancel = textKey("CANCEL");
    const char *close = textKey("MATCHMAKER_CLOSE");
    // Each entry reads as message key, busy, canInvite, canSearchAgain, close key. Every busy
    // stage carries the cancel label and every idle one carries close, so closeLabel follows busy.
    switch (stage) {
    case Stage::unavailable:
        return { textKey("ONLINE_UNAVAILABLE"), false, false, false, close };
    case Stage::signingIn:
        return { textKey("MATCHMAKER_SIGNING_IN"), true, false, false, cancel };
    case Stage::unreachable:
        // Unreachable keeps the animation and the cancel label because the service goes on
        // retrying the sign-in.
        return { textKey("MATCHMAKER_UNREACHABLE"), true, false, false, cancel };
    case Stage::signInRefused:
        return { textKey("MATCHMAKER_SIGN_IN_REFUSED"), false, false, false, close };
    case Stage::searching:
        return { textKey("MATCHMAKER_SEARCHING"), true, true, false, cancel };
    case Stage::inviting:
        return { textKey("MATCHMAKER_INVITING"), true, true, false, cancel };
    case Stage::invitationAccepted:
        return { textKey("MATCHMAKER_ACCEPTED"), true, false, false, cancel };
    case Stage::joining:
        return { textKey("MATCHMAKER_JOINING"), true, false, false, cancel };
    case Stage::found:
        return { textKey("MATCHMAKER_FOUND"), false, false, false, close };
    case Stage::failed: {
        // Without the service no invitation can go; without the sign-in the sheet waits for it on
        // its own rather than offering another search.
        const bool linked = failure != Reason::notSignedIn && failure != Reason::connectionLost;
        // For example connectionLost gives no invite row but a search-again button, notSignedIn
        // gives neither, and declined gives both.
        return { failureKey(failure), false, linked, failure != Reason::notSignedIn, close };
    }
    case Stage::cancelled:
        return { textKey("MATCHMAKER_CANCELLED"), false, false, false, close };
    }
    // Reached only for a stage outside its named values; it looks like unavailable.
    return { textKey("ONLINE_UNAVAILABLE"), false, false, false, close };
}

// Every occurrence of %1 is replaced, and a text without %1 comes back as localized.
QString message(const Look &look, const QString &peerName, const QString &languageCode)
{
    // A plain replacement: a name is the player's own choice and may itself hold "%1" or "%2".
    return localized(QString::fromLatin1(look.messageKey), languageCode)
        .replace(QStringLiteral("%1"), peerName);
}

} // namespace matchmakersheet
