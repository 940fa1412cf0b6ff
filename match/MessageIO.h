#pragma once

#include "protocol/MessageCodec.h"

#include <QByteArray>

#include <optional>

// The message codec as the application uses it: a failure prints its fixed console line.
std::optional<QByteArray> encodeMessage(const GameMessage &message);
std::optional<GameMessage> decodeMessage(const QByteArray &bytes);
