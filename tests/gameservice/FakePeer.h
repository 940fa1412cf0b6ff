/*
 * Records what the router does instead of doing it: sent text is kept in order, pings are counted
 * and the last close code is stored. The messages(), all() and last() helpers reparse that text on
 * each call for assertions.
 */
#pragma once

#include "protocol/Wire.h"
#include "server/core/Peer.h"

#include <optional>
#include <string>
#include <vector>

// A connection that records what the router does to it.
struct FakePeer : server::Peer
{
    std::vector<std::string> sent;
    // Returned as-is by pendingBytes(), so a test sets it to mimic a backed-up connection.
    std::size_t pending = 0;
    int pings = 0;
    std::optional<server::CloseCode> closedWith;

    void sendText(const std::string &text) override { sent.push_back(text); }
    std::size_t pendingBytes() const override { return pending; }
    void ping() override { ++pings; }
    void close(server::CloseCode code, const std::string &) override { closedWith = code; }

    std::vector<protocol::wire::ServerMessage> messages() const
    {
        std::vector<protocol::wire::ServerMessage> out;
        // value() is taken on each parse, so any unparsable recorded text throws instead of being
        // skipped.
        for (const auto &text : sent)
            out.push_back(protocol::wire::parseServer(text).value());
        return out;
    }

    // The messages of one kind, in the order they were sent.
    template <typename T> std::vector<T> all() const
    {
        std::vector<T> out;
        for (const auto &m : messages()) {
            if (const T *t = std::get_if<T>(&m))
                out.push_back(*t);
        }
        return out;
    }

    template <typename T> std::optional<T> last() const
    {
        const auto found = all<T>();
        // Empty when no message of type T was sent.
        return found.empty() ? std::nullopt : std::optional<T>(found.back());
    }
};
