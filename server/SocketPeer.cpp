#include "server/SocketPeer.h"

#include <QTimer>

namespace {
constexpr int closeGraceMs = 2000;
}

SocketPeer::SocketPeer(QWebSocket *socket, QObject *parent)
    : QObject(parent)
    , m_socket(socket)
{
    m_socket->setParent(this);
}

void SocketPeer::sendText(const std::string &text)
{
    m_socket->sendTextMessage(QString::fromStdString(text));
}

std::size_t SocketPeer::pendingBytes() const
{
    return static_cast<std::size_t>(std::max<qint64>(0, m_socket->bytesToWrite()));
}

void SocketPeer::ping()
{
    m_socket->ping();
}

void SocketPeer::close(server::CloseCode code, const std::string &reason)
{
    m_socket->close(static_cast<QWebSocketProtocol::CloseCode>(code), QString::fromStdString(reason));
    QTimer::singleShot(closeGraceMs, m_socket, &QWebSocket::abort);
}
