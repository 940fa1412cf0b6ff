#pragma once

#include "ScriptedServer.h"

#include "protocol/Wire.h"

#include <functional>

namespace scripted {

namespace wire = protocol::wire;

// A server that speaks the game's protocol only as far as a test lets it. It always answers pings,
// so the client's own keep-alive never has a reason to end a link.
class HostileServer
{
public:
    enum class Upgrade {
        silent, // reads the request and says nothing
        trickled, // answers it one byte each time `drip` is called
        answered,
    };

    explicit HostileServer(Upgrade upgrade)
        : m_upgrade(upgrade)
    {
        server.onConnection = [this] {
            m_upgraded = false;
            m_answer.clear();
        };
        server.onReceived = [this] { read(); };
    }

    void drip()
    {
        if (m_upgraded || m_answer.isEmpty())
            return;
        server.send(m_answer.left(1));
        m_answer.remove(0, 1);
        m_upgraded = m_answer.isEmpty();
    }

    void say(const wire::ServerMessage &message) { server.send(textFrame(wire::encode(message))); }
    // A frame with a reserved bit set, which the client must answer by closing the link.
    void breakLink() { server.send(serverFrame(0xC1, "x")); }
    void welcome() { say(wire::Welcome { { "p1", "Ada" } }); }

    ScriptedServer server;
    // Each message the client sends once the link is upgraded.
    std::function<void(const wire::ClientMessage &)> onMessage;
    int requests = 0; // upgrade requests read, over every connection

private:
    void read()
    {
        if (!m_upgraded) {
            if (!m_answer.isEmpty())
                return;
            const auto request = server.takeRequest();
            if (!request)
                return;
            ++requests;
            const QByteArray answer = ScriptedServer::switching(ScriptedServer::acceptFor(*request));
            if (m_upgrade == Upgrade::answered) {
                server.send(answer);
                m_upgraded = true;
            } else if (m_upgrade == Upgrade::trickled) {
                m_answer = answer;
            }
        }
        if (!m_upgraded)
            return;
        while (const auto frame = server.takeFrame()) {
            if (frame->opcode() == 0x9) {
                server.send(serverFrame(0x8A, frame->payload));
            } else if (frame->opcode() == 0x1 && onMessage) {
                if (const auto message = wire::parseClient(frame->payload.toStdString()))
                    onMessage(*message);
            }
        }
    }

    const Upgrade m_upgrade;
    bool m_upgraded = false;
    QByteArray m_answer; // the rest of a trickled answer
};

} // namespace scripted
