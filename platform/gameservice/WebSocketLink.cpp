#include "platform/gameservice/WebSocketLink.h"

#include <QCryptographicHash>
#include <QRandomGenerator>
#include <QSslSocket>
#include <QStringDecoder>
#include <QtEndian>

#include <utility>

namespace gameservice {
namespace {

// An answer to the upgrade request is a few hundred bytes; anything far longer is not one.
constexpr qsizetype maxUpgradeAnswerBytes = 8 * 1024;
constexpr quint8 finalBit = 0x80;
constexpr quint8 maskBit = 0x80;
constexpr quint8 reservedBits = 0x70;
constexpr quint8 controlBit = 0x08;
constexpr quint64 maxControlPayload = 125;

// Close codes.
constexpr quint16 protocolError = 1002;
constexpr quint16 invalidText = 1007;
constexpr quint16 messageTooBig = 1009;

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

} // namespace

WebSocketLink::WebSocketLink(qint64 maxMessageBytes, QObject *parent)
    : QObject(parent)
    , m_maxMessageBytes(maxMessageBytes)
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
    if (m_socket) {
        m_socket->disconnect(this);
        m_socket->abort();
        m_socket->deleteLater();
    }
    m_url = url;
    m_buffer.clear();
    m_message.clear();
    m_messageOpcode = continuationFrame;
    m_error.clear();
    m_phase = Phase::upgrading;

    const bool secure = url.scheme() == QLatin1String("wss");
    QTcpSocket *socket = secure ? new QSslSocket(this) : new QTcpSocket(this);
    m_socket = socket;
    connect(socket, &QTcpSocket::readyRead, this, &WebSocketLink::readAvailable);
    // A failed attempt and a dropped link both end here.
    connect(socket, &QAbstractSocket::stateChanged, this, [this, socket](QAbstractSocket::SocketState state) {
        if (state != QAbstractSocket::UnconnectedState || socket != m_socket)
            return;
        if (m_error.isEmpty())
            m_error = socket->errorString();
        ended();
    });
    const quint16 port = quint16(url.port(secure ? 443 : 80));
    if (auto *tls = qobject_cast<QSslSocket *>(socket)) {
        connect(tls, &QSslSocket::encrypted, this, &WebSocketLink::connected);
        tls->connectToHostEncrypted(url.host(), port);
    } else {
        connect(socket, &QTcpSocket::connected, this, &WebSocketLink::connected);
        socket->connectToHost(url.host(), port);
    }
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
        sendFrame(textFrame, text.toUtf8());
}

void WebSocketLink::ping()
{
    if (m_phase == Phase::open)
        sendFrame(pingFrame, {});
}

void WebSocketLink::abort()
{
    if (m_socket)
        m_socket->abort();
    ended();
}

void WebSocketLink::readAvailable()
{
    if (!m_socket)
        return;
    m_buffer += m_socket->readAll();
    if (m_phase == Phase::upgrading && !readUpgradeAnswer())
        return;
    // A handler may end or reopen the link; the phase says whether this buffer still counts.
    while (m_phase == Phase::open && readFrame()) { }
    if (m_phase == Phase::closing)
        m_buffer.clear();
}

bool WebSocketLink::readUpgradeAnswer()
{
    const qsizetype end = m_buffer.indexOf("\r\n\r\n");
    if (end < 0) {
        if (m_buffer.size() > maxUpgradeAnswerBytes) {
            m_error = tr("The server's answer to the WebSocket upgrade is too long");
            abort();
        }
        return false;
    }
    QList<QByteArray> lines = m_buffer.left(end).split('\n');
    m_buffer.remove(0, end + 4);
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

// Takes one whole frame from the buffer; false when none is there yet or the link ended.
bool WebSocketLink::readFrame()
{
    const auto *bytes = reinterpret_cast<const uchar *>(m_buffer.constData());
    const qsizetype available = m_buffer.size();
    if (available < 2)
        return false;
    const bool final = bytes[0] & finalBit;
    const quint8 opcode = bytes[0] & 0x0F;
    const bool control = opcode & controlBit;
    quint64 length = bytes[1] & 0x7F;
    qsizetype header = 2;
    if (length == 126) {
        if (available < 4)
            return false;
        length = qFromBigEndian<quint16>(bytes + 2);
        header = 4;
    } else if (length == 127) {
        if (available < 10)
            return false;
        length = qFromBigEndian<quint64>(bytes + 2);
        header = 10;
    }

    const bool known = opcode == continuationFrame || opcode == textFrame || opcode == binaryFrame
        || opcode == closeFrame || opcode == pingFrame || opcode == pongFrame;
    const bool gathering = m_messageOpcode != continuationFrame;
    const bool misplaced = !control && (opcode == continuationFrame) != gathering;
    if (!known || (bytes[0] & reservedBits) || (bytes[1] & maskBit) || misplaced
        || (control && (!final || length > maxControlPayload))) {
        fail(protocolError, tr("The server broke the WebSocket protocol"));
        return false;
    }
    // Checked before the payload is waited for, so an announced flood is never buffered.
    if (!control && length > quint64(m_maxMessageBytes - m_message.size())) {
        fail(messageTooBig, tr("The server sent a message larger than %1 bytes").arg(m_maxMessageBytes));
        return false;
    }
    if (quint64(available - header) < length)
        return false;
    const QByteArray payload = m_buffer.mid(header, qsizetype(length));
    m_buffer.remove(0, header + qsizetype(length));

    if (control) {
        handleControl(opcode, payload);
        return m_phase == Phase::open;
    }
    if (opcode != continuationFrame)
        m_messageOpcode = opcode;
    m_message += payload;
    if (!final)
        return true;
    const quint8 kind = std::exchange(m_messageOpcode, quint8(continuationFrame));
    const QByteArray message = std::exchange(m_message, {});
    // Binary messages mean nothing to the game service and are passed over.
    if (kind != textFrame)
        return true;
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    const QString decoded = decoder.decode(message);
    if (decoder.hasError()) {
        fail(invalidText, tr("The server sent text that is not UTF-8"));
        return false;
    }
    emit textReceived(decoded);
    return m_phase == Phase::open;
}

void WebSocketLink::handleControl(quint8 opcode, const QByteArray &payload)
{
    switch (opcode) {
    case pingFrame:
        sendFrame(pongFrame, payload);
        break;
    case pongFrame:
        emit pongReceived();
        break;
    case closeFrame: {
        // The server's close is answered with its code, then the link ends.
        const QByteArray code = payload.left(2);
        m_error = code.size() == 2
            ? tr("The server closed the link (%1)").arg(qFromBigEndian<quint16>(code.constData()))
            : tr("The server closed the link");
        sendFrame(closeFrame, code);
        m_phase = Phase::closing;
        m_socket->disconnectFromHost();
        break;
    }
    default:
        break;
    }
}

void WebSocketLink::sendFrame(quint8 opcode, const QByteArray &payload)
{
    QByteArray frame;
    frame.reserve(payload.size() + 14);
    frame.append(char(finalBit | opcode));
    const qsizetype size = payload.size();
    if (size < 126) {
        frame.append(char(maskBit | size));
    } else if (size <= 0xFFFF) {
        frame.append(char(maskBit | 126));
        uchar length[2];
        qToBigEndian<quint16>(quint16(size), length);
        frame.append(reinterpret_cast<const char *>(length), 2);
    } else {
        frame.append(char(maskBit | 127));
        uchar length[8];
        qToBigEndian<quint64>(quint64(size), length);
        frame.append(reinterpret_cast<const char *>(length), 8);
    }
    // A client masks everything it sends, with a fresh key per frame.
    const quint32 maskValue = QRandomGenerator::global()->generate();
    char mask[4];
    qToBigEndian<quint32>(maskValue, mask);
    frame.append(mask, 4);
    const qsizetype start = frame.size();
    frame.append(payload);
    for (qsizetype i = 0; i < size; ++i)
        frame[start + i] = char(frame[start + i] ^ mask[i % 4]);
    m_socket->write(frame);
}

void WebSocketLink::fail(quint16 code, const QString &why)
{
    m_error = why;
    uchar payload[2];
    qToBigEndian<quint16>(code, payload);
    sendFrame(closeFrame, QByteArray(reinterpret_cast<const char *>(payload), 2));
    m_phase = Phase::closing;
    m_socket->disconnectFromHost();
}

void WebSocketLink::ended()
{
    if (m_phase == Phase::idle)
        return;
    m_phase = Phase::idle;
    m_buffer.clear();
    m_message.clear();
    m_messageOpcode = continuationFrame;
    emit closed();
}

} // namespace gameservice
