/*
 * Opens every connection of the burst before reading any reply, then drives them all from one poll
 * loop until each is upgraded or failed, or the timeout passes. Each Connection moves from
 * connecting to upgrading once its socket is writable and its request has gone out. It moves to
 * done when the reply's headers end or anything fails, and the kernel's listen-overflow counter is
 * read before and after.
 */
#include "Burst.h"

#include <QElapsedTimer>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// TcpExt's ListenOverflows from /proc/net/netstat: a header line of names, then a line of values.
long long listenOverflows()
{
    // Lines come in pairs, so two are read per pass; a file that cannot be opened ends the loop at
    // once and gives -1.
    std::ifstream in("/proc/net/netstat");
    std::string names;
    std::string values;
    while (std::getline(in, names) && std::getline(in, values)) {
        if (names.rfind("TcpExt:", 0) != 0)
            continue;
        std::istringstream n(names);
        std::istringstream v(values);
        std::string name;
        std::string value;
        // Names and values are walked in step, each line's leading "TcpExt:" token included, so
        // the nth name meets the nth value.
        while (n >> name && v >> value) {
            if (name == "ListenOverflows")
                return std::stoll(value);
        }
    }
    return -1;
}

// One client socket of the burst: stage decides what poll waits for, reply gathers bytes until the
// headers end, and startedMs is when its socket was made, in ms since the burst began.
struct Connection
{
    int fd = -1;
    enum class Stage { connecting, upgrading, done } stage = Stage::connecting;
    std::string reply;
    double startedMs = 0;
};

} // namespace

BurstResult burst(const QString &host, quint16 port, int count, int timeoutSeconds)
{
    BurstResult result;
    sockaddr_in server {};
    server.sin_family = AF_INET;
    server.sin_port = htons(port);
    // Only a numeric IPv4 address parses; a name such as localhost does not, and then every
    // connection counts as failed.
    if (inet_pton(AF_INET, host.toLatin1().constData(), &server.sin_addr) != 1) {
        result.failed = count;
        return result;
    }
    const std::string request = "GET / HTTP/1.1\r\nHost: " + host.toStdString() + ":" + std::to_string(port)
        + "\r\nUpgrade: websocket\r\nConnection: Upgrade\r\nSec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\n"
          "Sec-WebSocket-Version: 13\r\n\r\n";

    const long long overflowsBefore = listenOverflows();
    QElapsedTimer clock;
    clock.start();
    std::vector<Connection> connections(static_cast<std::size_t>(count));
    // All non-blocking connects are started before any socket is polled, so the handshakes reach
    // the server together; EINPROGRESS is the normal answer of such a connect.
    for (auto &c : connections) {
        c.fd = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        c.startedMs = static_cast<double>(clock.nsecsElapsed()) / 1e6;
        if (c.fd < 0
            || (::connect(c.fd, reinterpret_cast<sockaddr *>(&server), sizeof server) != 0
                && errno != EINPROGRESS)) {
            c.stage = Connection::Stage::done;
            ++result.failed;
        }
    }

    // For an upgrade, the time is measured from that connection's own start, and any
    // retransmission the kernel recorded on it counts it as retried.
    const auto finish = [&](Connection &c, bool upgraded) {
        c.stage = Connection::Stage::done;
        if (!upgraded) {
            ++result.failed;
            return;
        }
        ++result.upgraded;
        result.slowestMs
            = std::max(result.slowestMs, static_cast<double>(clock.nsecsElapsed()) / 1e6 - c.startedMs);
        tcp_info info {};
        socklen_t length = sizeof info;
        if (::getsockopt(c.fd, IPPROTO_TCP, TCP_INFO, &info, &length) == 0 && info.tcpi_total_retrans > 0)
            ++result.retried;
    };

    std::vector<pollfd> polled;
    std::vector<Connection *> owners;
    // polled and owners are rebuilt each pass, index for index, from the connections not yet done;
    // the loop ends when none are left or the timeout passes.
    while (clock.elapsed() < timeoutSeconds * 1000) {
        polled.clear();
        owners.clear();
        for (auto &c : connections) {
            if (c.stage == Connection::Stage::done)
                continue;
            polled.push_back(
                { c.fd, static_cast<short>(c.stage == Connection::Stage::connecting ? POLLOUT : POLLIN), 0 });
            owners.push_back(&c);
        }
        if (polled.empty())
            break;
        // The 100 ms wait lets the timeout be checked even when nothing happens; an error or no
        // event starts the next pass.
        if (::poll(polled.data(), polled.size(), 100) <= 0)
            continue;
        for (std::size_t i = 0; i < polled.size(); ++i) {
            Connection &c = *owners[i];
            if (polled[i].revents == 0)
                continue;
            if (c.stage == Connection::Stage::connecting) {
                // SO_ERROR holds the outcome of the connect; a refused connect or a send shorter
                // than the whole request fails the connection, and MSG_NOSIGNAL keeps a reset peer
                // from raising SIGPIPE.
                int error = 0;
                socklen_t length = sizeof error;
                ::getsockopt(c.fd, SOL_SOCKET, SO_ERROR, &error, &length);
                if (error != 0
                    || ::send(c.fd, request.data(), request.size(), MSG_NOSIGNAL)
                        != static_cast<ssize_t>(request.size())) {
                    finish(c, false);
                    continue;
                }
                c.stage = Connection::Stage::upgrading;
                continue;
            }
            char buffer[1024];
            const ssize_t n = ::recv(c.fd, buffer, sizeof buffer, 0);
            // Zero means the server closed before its headers ended; EAGAIN only means nothing has
            // arrived yet.
            if (n <= 0) {
                if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
                    continue;
                finish(c, false);
                continue;
            }
            c.reply.append(buffer, static_cast<std::size_t>(n));
            // Only a reply starting with a 101 status counts as upgraded.
            if (c.reply.find("\r\n\r\n") != std::string::npos)
                finish(c, c.reply.rfind("HTTP/1.1 101", 0) == 0);
        }
    }
    result.seconds = static_cast<double>(clock.elapsed()) / 1000.0;
    // Connections still open at the timeout count as failed; sockets are closed only here, after
    // the loop.
    for (auto &c : connections) {
        if (c.stage != Connection::Stage::done)
            ++result.failed;
        if (c.fd >= 0)
            ::close(c.fd);
    }
    // The counter covers every listening socket on the machine, so other traffic during the burst
    // adds to it.
    const long long overflowsAfter = listenOverflows();
    if (overflowsBefore >= 0 && overflowsAfter >= 0)
        result.listenOverflows = overflowsAfter - overflowsBefore;
    return result;
}
