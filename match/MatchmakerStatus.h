#pragma once

#include "platform/gameservice/GameService.h"

#include <QString>

// How the matchmaker sheet words where the search stands, in the player's language. The texts that
// name the other player take the name as %1.

// The localisation key of a phase; none while the matchmaker has not started.
const char *matchmakerStatusKey(gameservice::Matchmaker::Phase phase);

// The text of `phase` in `languageCode`, naming `peerName` where the text has a place for it.
QString matchmakerStatusText(
    gameservice::Matchmaker::Phase phase, const QString &peerName, const QString &languageCode);
