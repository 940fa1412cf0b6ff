#pragma once

#include <cstddef>

namespace protocol {

// What the server allows one connection. The defaults suit a turn-based game: a handful of small
// messages per turn, a few players per machine.
struct Limits
{
    std::size_t maxMessageBytes = 16 * 1024; // one whole protocol message, as text
    std::size_t maxPayloadBytes = 8 * 1024; // the game data inside one relayed message
    std::size_t maxOutgoingBytes = 256 * 1024; // unsent bytes a client may fall behind by
    std::size_t maxSessions = 20000;

    double messagesPerSecond = 20;
    double messageBurst = 40;
    int maxProtocolStrikes = 3; // malformed or out-of-place messages before the connection is closed

    double pingInterval = 2.0;
    double silenceDeadline = 6.0; // without a frame or pong for this long, the client is gone
    double signInDeadline = 10.0;

    double inviteLifetime = 120.0;
    std::size_t maxInvitesPerPlayer = 8; // invitations waiting for one player's answer

    // Before a connection is a WebSocket it is only a socket that costs the server a file and a
    // place in its poll set; one machine must not be able to hold them all.
    double upgradeDeadline = 5.0; // from the accepted TCP connection to a completed upgrade
    std::size_t maxPendingUpgrades = 256; // connections still in their upgrade, from every address
    std::size_t maxPendingPerAddress = 16; // of those, from one address
    std::size_t maxConnectionsPerAddress = 64; // open connections from one address, upgraded or not
    int listenBacklog = 4096; // connections the kernel queues for accepting (capped by somaxconn)
};

} // namespace protocol
