#pragma once

#include "platform/gameservice/GameService.h"

#include <QObject>
#include <QPointer>

#include <deque>

namespace gameservice {

class ProtocolGameService;

// The local handle on a match made by our server. What arrives is kept in order and handed to the
// delegate on the main thread, on a later turn, once a delegate is set.
class ClientMatch final : public Match, public std::enable_shared_from_this<ClientMatch>
{
public:
    ClientMatch(ProtocolGameService *service, const Player &opponent);
    ~ClientMatch() override;

    QList<Player> players() const override { return { m_opponent }; }
    void setDelegate(MatchDelegate *delegate) override;
    bool sendDataToAllPlayers(const QByteArray &data, DataMode mode, Error *error) override;

    const Player &opponent() const { return m_opponent; }
    bool isOver() const { return m_over; }

    // From the service.
    void receive(const QByteArray &data);
    // The opponent left, or this device lost the service: the delegate hears "disconnected".
    void opponentGone();
    // The service moved on to another match; nothing more will arrive and nothing is reported.
    void close() { m_over = true; }

private:
    struct Event
    {
        QByteArray data;
        bool disconnected = false;
    };

    void push(Event event);
    void scheduleDelivery();
    void deliver();

    QPointer<ProtocolGameService> m_service;
    Player m_opponent;
    MatchDelegate *m_delegate = nullptr;
    bool m_over = false;
    std::deque<Event> m_inbox;
    bool m_deliveryScheduled = false;
    QObject m_context;
};

} // namespace gameservice
