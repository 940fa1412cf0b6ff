/*
 * Plays one side of a match over a WebSocket: once connected it sends Hello, answers Welcome with
 * Find and keeps the opponent named in Matched. play() then sends numbered Data payloads on the
 * pace timer, while each Relayed message is decoded for its sequence number and send time.
 * finished is emitted once, when its own messages are sent and the opponent's last one has
 * arrived.
 */
#include "LoadClient.h"

#include "protocol/Wire.h"

#include <QAbstractSocket>
#include <QByteArray>
#include <QRandomGenerator>

#include <chrono>

namespace wire = protocol::wire;

namespace {

std::int64_t nowNs()
{
    // Send and arrival times are read from the steady clock by different clients, so a latency
    // compares readings of one monotonic clock on one machine.
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
        std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// A payload about the size of a game's move message, carrying its sequence number and send time.
std::string payload(int sequence)
{
    // For sequence 7 the body starts "n=7;t=" plus the time, is padded with dots to 140 bytes, and
    // encodes to 188 Base64 characters.
    QByteArray body = "n=" + QByteArray::number(sequence) + ";t=" + QByteArray::number(nowNs()) + ";";
    body = body.leftJustified(140, '.');
    return body.toBase64().toStdString();
}

} // namespace

LoadClient::LoadClient(const QUrl &url, const QString &name, int messages, int intervalMs, QObject *parent)
    : QObject(parent)
    , m_url(url)
    , m_name(name)
    , m_messages(messages)
    , m_seen(messages, 0)
{
    // A precise timer keeps the pace close to the interval asked for.
    m_pace.setInterval(intervalMs);
    m_pace.setTimerType(Qt::PreciseTimer);
    connect(&m_pace, &QTimer::timeout, this, &LoadClient::sendNext);
    connect(&m_socket, &QWebSocket::connected, this, [this] {
        // Turning off Nagle's delay keeps small messages from being held back, which would show up
        // as latency.
        if (auto *tcp = m_socket.findChild<QAbstractSocket *>())
            tcp->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        else
            qWarning("no TCP socket under the WebSocket");
        m_socket.sendTextMessage(QString::fromStdString(wire::encode(wire::Hello { m_name.toStdString() })));
    });
    connect(&m_socket, &QWebSocket::textMessageReceived, this, &LoadClient::onText);
    connect(&m_socket, &QWebSocket::disconnected, this, [this] {
        // A close asked for by stop() is not counted as a drop.
        if (m_stopping)
            return;
        m_dropped = true;
        emit dropped();
    });
}

void LoadClient::start()
{
    m_socket.open(m_url);
}

void LoadClient::play()
{
    // Players do not move in lockstep: each starts at its own moment within the first interval.
    QTimer::singleShot(QRandomGenerator::global()->bounded(m_pace.interval()), this, [this] {
        sendNext();
        m_pace.start();
    });
}

void LoadClient::stop()
{
    m_stopping = true;
    m_pace.stop();
    m_socket.close();
}

void LoadClient::sendNext()
{
    // Sequence numbers run from 0 to m_messages - 1; the first tick after the last stops the
    // timer. checkFinished runs after a send because the opponent's messages may all be in
    // already.
    if (m_sent >= m_messages) {
        m_pace.stop();
        return;
    }
    m_socket.sendTextMessage(QString::fromStdString(wire::encode(wire::Data { payload(m_sent++) })));
    checkFinished();
}

void LoadClient::checkFinished()
{
    if (!m_finished && isDone()) {
        m_finished = true;
        emit finished();
    }
}

void LoadClient::onText(const QString &text)
{
    const auto message = wire::parseServer(text.toStdString());
    if (!message)
        return;
    if (std::holds_alternative<wire::Welcome>(*message)) {
        m_socket.sendTextMessage(QString::fromStdString(wire::encode(wire::Find {})));
    } else if (const auto *m = std::get_if<wire::Matched>(&*message)) {
        m_opponent = m->opponent.id;
        emit matched();
    } else if (const auto *m = std::get_if<wire::Relayed>(&*message)) {
        const std::int64_t arrived = nowNs();
        if (m->from != m_opponent) {
            ++m_tally.foreign;
            return;
        }
        const QByteArray body = QByteArray::fromBase64(QByteArray::fromStdString(m->payload));
        const auto fields = body.split(';');
        // For "n=7;t=..." the first field minus "n=" gives 7 and the second minus "t=" the send
        // time; latency is recorded before the range check.
        const int sequence = fields.value(0).mid(2).toInt();
        const std::int64_t sent = fields.value(1).mid(2).toLongLong();
        ++m_tally.received;
        m_tally.latenciesMs.push_back(static_cast<double>(arrived - sent) / 1e6);
        if (sequence < 0 || sequence >= m_messages)
            return;
        // A repeat of a number counts as duplicated; a first arrival below the highest seen counts
        // as reordered.
        if (m_seen[sequence]++ > 0)
            ++m_tally.duplicated;
        else if (sequence < m_highest)
            ++m_tally.reordered;
        m_highest = std::max(m_highest, sequence);
        checkFinished();
    }
}

LoadClient::Tally LoadClient::tally() const
{
    Tally t = m_tally;
    // Lost is worked out at call time from numbers never seen, so it only holds once play has
    // ended.
    for (int seen : m_seen)
        t.lost += seen == 0 ? 1 : 0;
    return t;
}
