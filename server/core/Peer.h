#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace server {

// WebSocket close codes the server uses.
enum class CloseCode : std::uint16_t {
    normal = 1000,
    goingAway = 1001,
    protocolError = 1002,
    unsupportedData = 1003,
    policyViolation = 1008,
    tooBig = 1009,
    tryAgainLater = 1013,
};

// One client connection as the router sees it. The transport (a WebSocket, or a fake in tests)
// implements it and tells the router what arrives; the router never waits on it.
class Peer
{
public:
    virtual ~Peer() = default;
    // Queues one text message; never blocks.
    virtual void sendText(const std::string &text) = 0;
    // Bytes queued for this client and not yet handed to the network.
    virtual std::size_t pendingBytes() const = 0;
    virtual void ping() = 0;
    // Ends the connection. The router forgets the session first and ignores anything the transport
    // reports about it afterwards.
    virtual void close(CloseCode code, const std::string &reason) = 0;
};

} // namespace server
