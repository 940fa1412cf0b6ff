#pragma once

#include <QString>

#include <functional>

// Every fixed console line of the application goes through here, so tests can capture them.
namespace console {

using Sink = std::function<void(const QString &)>;

// Writes one line to standard output (or to the installed sink).
void print(const QString &line);

// Replaces the sink; an empty function restores standard output. Returns the previous sink.
Sink setSink(Sink sink);

} // namespace console
