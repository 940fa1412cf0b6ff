/*
 * A test HTTP server on the loopback address. It accepts each connection and buffers its bytes
 * until the headers and the Content-Length body are complete, then records the method, path,
 * content type and body. It replies with the status chosen through answerWith and closes the
 * connection. Listening on port 0 lets the system pick a free port, which url() reports; tests
 * read requests() after the event loop has run.
 */
#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrl>

// A tiny HTTP server on 127.0.0.1 for tests: it reads each request in full, remembers it and answers
// with the status the test chose, then closes the connection.
class LoopbackHttpServer : public QObject
{
public:
    struct Request
    {
        QByteArray method;
        QByteArray path;
        QByteArray contentType;
        QByteArray body;
    };

    LoopbackHttpServer()
    {
        // Draining nextPendingConnection in a loop serves several connections announced by one
        // signal.
        QObject::connect(&m_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *socket = m_server.nextPendingConnection())
                serve(socket);
        });
        m_server.listen(QHostAddress::LocalHost, 0);
    }

    QUrl url(const QString &path = "/batch") const
    {
        return QUrl(QString("http://127.0.0.1:%1%2").arg(m_server.serverPort()).arg(path));
    }
    void answerWith(int status) { m_status = status; }
    const QList<Request> &requests() const { return m_requests; }

private:
    void serve(QTcpSocket *socket)
    {
        // Each connection gets its own heap buffer, freed when the socket disconnects, at which
        // point the socket is also scheduled for deletion.
        auto *buffer = new QByteArray;
        QObject::connect(socket, &QTcpSocket::disconnected, socket, [socket, buffer] {
            delete buffer;
            socket->deleteLater();
        });
        QObject::connect(socket, &QTcpSocket::readyRead, this, [this, socket, buffer] {
            buffer->append(socket->readAll());
            // Nothing is parsed until the blank line ending the headers has arrived; the next
            // readyRead appends more bytes and tries again.
            const qsizetype headerEnd = buffer->indexOf("\r\n\r\n");
            if (headerEnd < 0)
                return;
            const QList<QByteArray> lines = buffer->left(headerEnd).split('\n');
            Request request;
            const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
            request.method = first.value(0);
            request.path = first.value(1);
            qsizetype length = 0;
            for (const QByteArray &line : lines) {
                const qsizetype colon = line.indexOf(':');
                if (colon < 0)
                    continue;
                // Header names are lowercased, so Content-Length matches in any case; without that
                // header the length stays 0, meaning an empty body.
                const QByteArray name = line.left(colon).trimmed().toLower();
                const QByteArray value = line.mid(colon + 1).trimmed();
                if (name == "content-length")
                    length = value.toLongLong();
                else if (name == "content-type")
                    request.contentType = value;
            }
            // With headerEnd at 100 and a length of 40, the request is complete only once the
            // buffer holds 144 bytes; until then each readyRead parses the headers again from the
            // start.
            if (buffer->size() < headerEnd + 4 + length)
                return;
            request.body = buffer->mid(headerEnd + 4, length);
            m_requests.append(request);
            // The reply body is always the two bytes "ok", whatever status was chosen.
            socket->write(QByteArray("HTTP/1.1 ") + QByteArray::number(m_status)
                + " Status\r\nContent-Length: 2\r\nConnection: close\r\n\r\nok");
            socket->disconnectFromHost();
        });
    }

    QTcpServer m_server;
    int m_status = 200;
    QList<Request> m_requests;
};
