#pragma once

#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>

// A TCP relay that can go silent without closing anything, as a network that drops every packet
// would: neither end learns of it except by its own deadlines.
class BlackholeProxy : public QObject
{
public:
    explicit BlackholeProxy(quint16 targetPort)
        : m_target(targetPort)
    {
        m_server.listen(QHostAddress::LocalHost, 0);
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *client = m_server.nextPendingConnection()) {
                auto *upstream = new QTcpSocket(client);
                upstream->connectToHost(QHostAddress::LocalHost, m_target);
                pipe(client, upstream);
                pipe(upstream, client);
            }
        });
    }

    quint16 port() const { return m_server.serverPort(); }
    void freeze() { m_frozen = true; }

private:
    void pipe(QTcpSocket *from, QTcpSocket *to)
    {
        connect(from, &QTcpSocket::readyRead, to, [this, from, to] {
            if (!m_frozen)
                to->write(from->readAll());
        });
        connect(from, &QTcpSocket::disconnected, to, [this, to] {
            if (!m_frozen)
                to->disconnectFromHost();
        });
    }

    QTcpServer m_server;
    quint16 m_target;
    bool m_frozen = false;
};
