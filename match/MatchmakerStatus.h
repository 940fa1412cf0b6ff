#pragma once

#include "platform/gameservice/GameService.h"

#include <QString>

#include <optional>

// Where the matchmaker sheet stands and what it shows there. The sheet draws only what this says;
// the texts that name the other player take the name as %1.
namespace matchmakersheet {

enum class Stage {
    unavailable, // no game service, or it made no matchmaker: the sheet can only be closed
    signingIn, // waiting for the local player's sign-in before the search can start
    unreachable, // the sign-in cannot reach the service; the service keeps trying
    signInRefused, // the service turned the sign-in down and does not try again
    searching,
    inviting,
    invitationAccepted,
    joining,
    found,
    failed,
    cancelled,
};

struct Look
{
    const char *messageKey; // the status line
    bool busy; // the progress animation runs
    bool canInvite; // the invite-by-name row is offered
    bool canSearchAgain;
    const char *closeKey; // the close button: it cancels what runs, else only closes
};

// Where the local player's sign-in stands.
enum class SignIn {
    signedIn,
    pending, // no answer yet
    unreachable, // the last attempt could not reach the service
    refused,
};

// The sign-in as the match state last heard of it: `failure` the reason of the last failed attempt.
SignIn signIn(bool signedIn, std::optional<gameservice::Error::Reason> failure);

// The stage of a presented sheet: `hasService` a game service to ask, `signIn` its local player's,
// `hasMatchmaker` whether one was made and `phase` where it stands.
Stage stage(bool hasService, SignIn signIn, bool hasMatchmaker, gameservice::Matchmaker::Phase phase);

// What the sheet shows at `stage`; `failure` picks the message of a failed search.
Look look(Stage stage, gameservice::Error::Reason failure = gameservice::Error::Reason::other);

// The status line in `languageCode`, with `peerName` in place of %1.
QString message(const Look &look, const QString &peerName, const QString &languageCode);

} // namespace matchmakersheet
