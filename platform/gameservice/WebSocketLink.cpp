#include "platform/gameservice/WebSocketLink.h"

#include <QCryptographicHash>
#include <QRandomGenerator>
#include <QSslSocket>
#include <QTcpSocket>
#include <QtEndian>

namespace gameservice {
namespace {

namespace websocket = protocol::websocket;

// An answer to the upgrade request is a few hundred bytes; anything far longer is not one.
constexpr qsizetype maxUpgradeAnswerBytes = 8 * 1024;
// What the socket takes from the network before it is read: everything is read as it arrives, so
// this only caps one read (and with it what the frame reader holds beside a message).
constexpr qint64 readChunkBytes = 64 * 1024;

QByteArray acceptFor(const QByteArray &key)
{
    return QCryptographicHash::hash(key + "258EAFA5-E914-47DA-95CA-C5AB0DC85B11", QCryptographicHash::Sha1)
        .toBase64();
}

// The value of header `name` (any case) among the answer's lines, or nothing.
QByteArray headerValue(const QList<QByteArray> &lines, const QByteArray &name)
{
    for (const QByteArray &line : lines) {
        const qsizetype colon = line.indexOf(':');
        if (colon > 0 && line.left(colon).trimmed().compare(name, Qt::CaseInsensitive) == 0)
            return line.mid(colon + 1).trimmed();
    }
    return {};
}

bool hasToken(const QByteArray &value, const QByteArray &token)
{
    const QList<QByteArray> tokens = value.split(',');
    for (const QByteArray &each : tokens)
        if (each.trimmed().compare(token, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

QByteArray upgradeRequest(const QUrl &url, const QByteArray &key)
{
    QByteArray resource = url.path(QUrl::FullyEncoded).toLatin1();
    if (resource.isEmpty())
        resource = "/";
    if (url.hasQuery())
        resource += '?' + url.query(QUrl::FullyEncoded).toLatin1();
    QByteArray host = url.host(QUrl::FullyEncoded).toLatin1();
    if (host.contains(':'))
        host = '[' + host + ']';
    if (url.port() != -1)
        host += ':' + QByteArray::number(url.port());
    return "GET " + resource + " HTTP/1.1\r\nHost: " + host
        + "\r\nUpgrade: websocket\r\nConnection: Upgrade\r\nSec-WebSocket-Key: " + key
        + "\r\nSec-WebSocket-Version: 13\r\n\r\n";
}

std::string_view view(const QByteArray &bytes)
{
    return { bytes.constData(), std::size_t(bytes.size()) };
}

} // namespace

WebSocketLink::WebSocketLink(qint64 maxMessageBytes, QObject *parent)
    : QObject(parent)
    , m_maxMessageBytes(maxMessageBytes)
    , m_reader(std::size_t(maxMessageBytes))
{ }

WebSocketLink::~WebSocketLink()
{
    if (m_socket) {
        m_socket->disconnect(this);
        delete m_socket;
    }
}

void WebSocketLink::open(const QUrl &url)
{
    if (QTcpSocket *old = m_socket) {
        old->disconnect(this);
        old->abort();
        old->deleteLater();
    }
    m_url = url;
    m_answer.clear();
    m_reader.reset();
    m_error.clear();
    m_phase = Phase::upgrading;

    const bool secure = url.scheme() == QLatin1String("wss");
    QTcpSocket *socket = secure ? new QSslSocket(this) : new QTcpSocket(this);
    m_socket = socket;
    socket->setReadBufferSize(readChunkBytes);
    if (secure)
        connect(static_cast<QSslSocket *>(socket), &QSslSocket::encrypted, this, &WebSocketLink::connected);
    else
        connect(socket, &QTcpSocket::connected, this, &WebSocketLink::connected);
    connect(socket, &QTcpSocket::readyRead, this, &WebSocketLink::readAvailable);
    // A failed attempt (a refused TLS certificate too) and a dropped link both end here.
    connect(socket, &QAbstractSocket::stateChanged, this, [this, socket](QAbstractSocket::SocketState state) {
        if (state != QAbstractSocket::UnconnectedState || socket != m_socket)
            return;
        if (m_error.isEmpty())
            m_error = socket->errorString();
        ended();
    });
    if (secure)
        static_cast<QSslSocket *>(socket)->connectToHostEncrypted(url.host(), quint16(url.port(443)));
    else
        socket->connectToHost(url.host(), quint16(url.port(80)));
}

void WebSocketLink::connected()
{
    // A game's messages are small and each should leave at once, not wait to be coalesced.
    m_socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    QByteArray nonce(16, Qt::Uninitialized);
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32 *>(nonce.data()), nonce.size() / 4);
    m_key = nonce.toBase64();
    m_socket->write(upgradeRequest(m_url, m_key));
}

void WebSocketLink::sendText(const QString &text)
{
    if (m_phase == Phase::open)
        sendFrame(Opcode::text, text.toUtf8());
}

void WebSocketLink::ping()
{
    if (m_phase == Phase::open)
        sendFrame(Opcode::ping, {});
}

void WebSocketLink::abort()
{
    if (m_socket)
        m_socket->abort();
    ended();
}

qint64 WebSocketLink::unsentBytes() const
{
    if (!m_socket)
        return 0;
    // A TLS socket holds what is still to be encrypted apart from what is encrypted and waiting.
    if (const auto *secure = qobject_cast<const QSslSocket *>(m_socket.data()))
        return secure->bytesToWrite() + secure->encryptedBytesToWrite();
    return m_socket->bytesToWrite();
}

void WebSocketLink::readAvailable()
{
    if (!m_socket)
        return;
    const QByteArray bytes = m_socket->readAll();
    if (m_phase == Phase::upgrading) {
        m_answer += bytes;
        if (!readUpgradeAnswer())
            return;
    } else if (m_phase == Phase::open) {
        m_reader.append(view(bytes));
    }
    readFrames();
}

bool WebSocketLink::readUpgradeAnswer()
{
    const qsizetype end = m_answer.indexOf("\r\n\r\n");
    if (end < 0) {
        if (m_answer.size() > maxUpgradeAnswerBytes) {
            m_error = tr("The server's answer to the WebSocket upgrade is too long");
            abort();
        }
        return false;
    }
    QList<QByteArray> lines = m_answer.left(end).split('\n');
    m_reader.append(view(m_answer.mid(end + 4)));
    m_answer.clear();
    for (QByteArray &line : lines)
        line = line.trimmed();
    const QList<QByteArray> status = lines.value(0).split(' ');
    const bool upgraded = status.size() >= 2 && status[0].startsWith("HTTP/1.1") && status[1] == "101"
        && headerValue(lines, "Upgrade").compare("websocket", Qt::CaseInsensitive) == 0
        && hasToken(headerValue(lines, "Connection"), "upgrade")
        && headerValue(lines, "Sec-WebSocket-Accept") == acceptFor(m_key);
    if (!upgraded) {
        m_error = tr("The server did not accept the WebSocket upgrade (%1)")
                      .arg(QString::fromLatin1(lines.value(0).left(80)));
        abort();
        return false;
    }
    m_phase = Phase::open;
    emit opened();
    return m_phase == Phase::open;
}

void WebSocketLink::readFrames()
{
    // A handler may end or reopen the link; the phase says whether the reader still counts.
    while (m_phase == Phase::open) {
        auto received = m_reader.next();
        if (!received)
            break;
        switch (received->kind) {
        case Opcode::text:
            emit textReceived(QString::fromStdString(received->payload));
            break;
        case Opcode::ping:
            sendFrame(Opcode::pong, QByteArray::fromStdString(received->payload));
            break;
        case Opcode::pong:
            emit pongReceived();
            break;
        case Opcode::close: {
            // The server's close is answered with its code, then the link ends.
            const QByteArray code = QByteArray::fromStdString(received->payload.substr(0, 2));
            m_error = code.size() == 2
                ? tr("The server closed the link (%1)").arg(qFromBigEndian<quint16>(code.constData()))
                : tr("The server closed the link");
            sendFrame(Opcode::close, code);
            m_phase = Phase::closing;
            m_socket->disconnectFromHost();
            break;
        }
        default: // binary messages mean nothing to the game service
            break;
        }
    }
    switch (m_phase == Phase::open ? m_reader.fault() : 0) {
    case 0:
        break;
    case websocket::messageTooBig:
        closeWith(websocket::messageTooBig,
            tr("The server sent a message larger than %1 bytes").arg(m_maxMessageBytes));
        break;
    case websocket::invalidText:
        closeWith(websocket::invalidText, tr("The server sent text that is not UTF-8"));
        break;
    default:
        closeWith(m_reader.fault(), tr("The server broke the WebSocket protocol"));
        break;
    }
}

void WebSocketLink::sendFrame(Opcode opcode, const QByteArray &payload)
{
    // A client masks everything it sends, with a fresh key per frame.
    const quint32 mask = QRandomGenerator::global()->generate();
    m_socket->write(QByteArray::fromStdString(websocket::clientFrame(opcode, view(payload), mask)));
    // As the server does with a client that cannot keep up: a close frame would only queue behind
    // what the server is not reading, so the link is dropped.
    if (unsentBytes() > maxUnsentBytes && m_phase == Phase::open)
        dropLater(
            tr("The server stopped reading; over %1 bytes were waiting to be sent").arg(maxUnsentBytes));
}

void WebSocketLink::dropLater(const QString &why)
{
    m_error = why;
    m_phase = Phase::closing;
    QMetaObject::invokeMethod(
        this,
        [this, socket = QPointer(m_socket)] {
            if (socket && socket == m_socket)
                abort();
        },
        Qt::QueuedConnection);
}

void WebSocketLink::closeWith(quint16 code, const QString &why)
{
    m_error = why;
    uchar payload[2];
    qToBigEndian<quint16>(code, payload);
    sendFrame(Opcode::close, QByteArray(reinterpret_cast<const char *>(payload), 2));
    m_phase = Phase::closing;
    m_socket->disconnectFromHost();
}

void WebSocketLink::ended()
{
    if (m_phase == Phase::idle)
        return;
    m_phase = Phase::idle;
    m_answer.clear();
    m_reader.reset();
    emit closed();
}

} // namespace gameservice
