// Load tool for the game server: first opens a burst of connections at the same moment and reports
// how many had to retry; then holds many connections in two-player matches on loopback, has every
// match exchange messages, and reports lost, duplicated or reordered messages and the relay
// latency. Starts its own server in a thread of its own unless given --url.

#include "Burst.h"
#include "LoadClient.h"

#include "server/WebSocketServer.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

#include <sys/resource.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <future>
#include <memory>

namespace {

// Settings of one run; parse fills every field but timeoutSeconds, which stays at 60 seconds and
// bounds the burst on its own and the matching and play together on one clock.
struct Options
{
    QUrl url;
    int connections = 1000;
    int messagesPerMatch = 50;
    int intervalMs = 40;
    int workers = 4;
    int timeoutSeconds = 60;
    int burst = 2000;
    int serverBacklog = protocol::Limits {}.listenBacklog;
};

Options parse(const QCoreApplication &app)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Load test for vellmoor-server."));
    parser.addHelpOption();
    const QCommandLineOption url(QStringLiteral("url"),
        QStringLiteral("Server to test (default: start one)."), QStringLiteral("ws-url"));
    const QCommandLineOption connections(QStringLiteral("connections"), QStringLiteral("Connections (even)."),
        QStringLiteral("n"), QStringLiteral("1000"));
    const QCommandLineOption messages(QStringLiteral("messages"), QStringLiteral("Messages per match."),
        QStringLiteral("n"), QStringLiteral("50"));
    const QCommandLineOption interval(QStringLiteral("interval-ms"),
        QStringLiteral("Pause between one client's messages."), QStringLiteral("ms"), QStringLiteral("40"));
    const QCommandLineOption workers(QStringLiteral("workers"), QStringLiteral("Client threads."),
        QStringLiteral("n"), QStringLiteral("4"));
    const QCommandLineOption burst(QStringLiteral("burst"),
        QStringLiteral("Connections opened at the same moment first (0: none)."), QStringLiteral("n"),
        QStringLiteral("2000"));
    const QCommandLineOption backlog(QStringLiteral("server-backlog"),
        QStringLiteral("Listen backlog of the server this tool starts (default %1).")
            .arg(protocol::Limits {}.listenBacklog),
        QStringLiteral("n"), QString::number(protocol::Limits {}.listenBacklog));
    parser.addOptions({ url, connections, messages, interval, workers, burst, backlog });
    parser.process(app);
    Options o;
    o.url = QUrl(parser.value(url));
    // Counts are made even so they split into two-player matches and two equal shares: 1001
    // connections become 1000 and 51 messages become 50, and anything below 2, a non-number
    // included, becomes 2.
    o.connections = std::max(2, parser.value(connections).toInt() / 2 * 2);
    o.messagesPerMatch = std::max(2, parser.value(messages).toInt() / 2 * 2);
    o.intervalMs = std::max(1, parser.value(interval).toInt());
    o.workers = std::max(1, parser.value(workers).toInt());
    o.burst = std::max(0, parser.value(burst).toInt());
    o.serverBacklog = std::max(1, parser.value(backlog).toInt());
    return o;
}

// Lifts the soft open-file limit to the hard one; needed is only compared, with a warning when
// still too low, and the run goes on.
void raiseOpenFileLimit(int needed)
{
    rlimit limit {};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0)
        return;
    limit.rlim_cur = limit.rlim_max;
    setrlimit(RLIMIT_NOFILE, &limit);
    if (limit.rlim_cur < static_cast<rlim_t>(needed))
        std::fprintf(stderr, "warning: open-file limit %llu is below the %d needed\n",
            static_cast<unsigned long long>(limit.rlim_cur), needed);
}

// The server in a thread of its own, so clients and server do not share an event loop.
class ServerThread : public QThread
{
public:
    // Blocks until run() has set the port, which is 0 when listen failed.
    quint16 startServer(int backlog)
    {
        m_backlog = backlog;
        start();
        return m_port.get_future().get();
    }
    std::pair<std::size_t, std::size_t> counts()
    {
        std::pair<std::size_t, std::size_t> result;
        // Runs the lambda on the server's thread and blocks the caller until it is done, so the
        // counts are read where the server lives; this holds only while run() is inside exec().
        QMetaObject::invokeMethod(
            m_server,
            [&] {
                result = { m_server->sessionCount(), m_server->matchCount() };
            },
            Qt::BlockingQueuedConnection);
        return result;
    }

protected:
    void run() override
    {
        protocol::Limits limits;
        // Every client comes from this machine, and a burst is all pending at once.
        limits.maxSessions = 100000;
        limits.maxPendingUpgrades = 100000;
        limits.maxPendingPerAddress = 100000;
        limits.maxConnectionsPerAddress = 100000;
        limits.listenBacklog = m_backlog;
        // The server lives on this thread's stack, so m_server is cleared once exec() returns.
        WebSocketServer server(limits);
        m_server = &server;
        // Port 0 lets the system pick a free port, read back after listening.
        m_port.set_value(server.listen(QHostAddress::LocalHost, 0) ? server.port() : 0);
        exec();
        m_server = nullptr;
    }

private:
    std::promise<quint16> m_port;
    int m_backlog = 0;
    WebSocketServer *m_server = nullptr;
};

double percentile(const std::vector<double> &sorted, double p)
{
    if (sorted.empty())
        return 0;
    // The index is rounded to the nearest: with 1000 latencies, p99 gives 0.99 × 999 + 0.5 =
    // 989.51, so element 989, and p50 gives element 500.
    const auto index = static_cast<std::size_t>(p / 100.0 * static_cast<double>(sorted.size() - 1) + 0.5);
    return sorted[std::min(index, sorted.size() - 1)];
}

} // namespace

int main(int argc, char *argv[])
{
    // With a thousand sockets, the plain poll dispatcher costs far less per event than GLib's.
    if (!qEnvironmentVariableIsSet("QT_NO_GLIB"))
        qputenv("QT_NO_GLIB", "1");
    QCoreApplication app(argc, argv);
    const Options options = parse(app);
    // With the server in this process each connection takes a socket at both ends, hence twice the
    // larger of connections and burst plus room for other files: a burst of 2000 asks for 4064.
    raiseOpenFileLimit(std::max(options.connections, options.burst) * 2 + 64);

    ServerThread serverThread;
    // With --url the tool only connects, the server counts stay at zero and there is no settling
    // wait.
    QUrl url = options.url;
    if (url.isEmpty()) {
        const quint16 port = serverThread.startServer(options.serverBacklog);
        if (port == 0) {
            std::fprintf(stderr, "cannot start a server\n");
            return 1;
        }
        url = QUrl(QStringLiteral("ws://127.0.0.1:%1").arg(port));
    }
    std::printf("server %s, %d connections, %d messages per match, one message per client every %d ms\n",
        qPrintable(url.toString()), options.connections, options.messagesPerMatch, options.intervalMs);

    BurstResult burstResult;
    if (options.burst > 0) {
        burstResult
            = burst(url.host(), static_cast<quint16>(url.port()), options.burst, options.timeoutSeconds);
        std::printf(
            "burst: %d connections at once, %d upgraded in %.2f s (slowest %.1f ms), %d had to retry, "
            "%d failed; kernel listen overflows meanwhile: %lld\n",
            options.burst, burstResult.upgraded, burstResult.seconds, burstResult.slowestMs,
            burstResult.retried, burstResult.failed, burstResult.listenOverflows);
        // The burst's connections never sign in; let the server forget them before the matches.
        if (options.url.isEmpty()) {
            QElapsedTimer settle;
            settle.start();
            // Waits up to ten seconds, in 20 ms steps, for the burst's sessions to be gone.
            while (serverThread.counts().first > 0 && settle.elapsed() < 10000)
                QThread::msleep(20);
        }
    }

    std::atomic<int> matched { 0 };
    std::atomic<int> finished { 0 };
    std::atomic<int> dropped { 0 };
    std::vector<std::unique_ptr<QThread>> threads;
    std::vector<QObject *> contexts;
    std::vector<std::vector<LoadClient *>> clients(options.workers);
    // Each worker is a thread owning one plain QObject; clients are made as its children inside
    // invokeMethod, so they live and handle their sockets on that thread.
    for (int w = 0; w < options.workers; ++w) {
        threads.push_back(std::make_unique<QThread>());
        auto *context = new QObject;
        context->moveToThread(threads.back().get());
        contexts.push_back(context);
        threads.back()->start();
    }
    QElapsedTimer clock;
    clock.start();
    // Clients are dealt round-robin, so with 4 workers client 5 goes to worker 1. Each sends half
    // of a match's messages, so a match carries messagesPerMatch in all.
    for (int i = 0; i < options.connections; ++i) {
        const int w = i % options.workers;
        QMetaObject::invokeMethod(contexts[w], [&, w, i] {
            auto *client = new LoadClient(url, QStringLiteral("load%1").arg(i, 4, 10, QLatin1Char('0')),
                options.messagesPerMatch / 2, options.intervalMs, contexts[w]);
            // These functors have no context object, so they run on the emitting worker thread;
            // the counters are atomic because the main thread reads them.
            QObject::connect(client, &LoadClient::matched, [&] { ++matched; });
            QObject::connect(client, &LoadClient::finished, [&] { ++finished; });
            QObject::connect(client, &LoadClient::dropped, [&] { ++dropped; });
            clients[w].push_back(client);
            client->start();
        });
    }

    // Polls every 5 ms; the clock is not restarted, so the timeout spans matching and play
    // together. The last call gives the state at the moment it stopped.
    const auto waitFor = [&](const std::function<bool()> &done) {
        while (!done() && clock.elapsed() < options.timeoutSeconds * 1000)
            QThread::msleep(5);
        return done();
    };
    // A drop ends the wait early; allMatched is then true, but the run still fails on dropped.
    const bool allMatched = waitFor([&] { return matched == options.connections || dropped > 0; });
    const double matchSeconds = static_cast<double>(clock.elapsed()) / 1000.0;
    std::size_t serverSessions = 0;
    std::size_t serverMatches = 0;
    if (options.url.isEmpty())
        std::tie(serverSessions, serverMatches) = serverThread.counts();
    std::printf(
        "%d of %d connections signed in and matched in %.2f s (server holds %zu connections, %zu matches)\n",
        matched.load(), options.connections, matchSeconds, serverSessions, serverMatches);

    QElapsedTimer playClock;
    playClock.start();
    // Only matched clients start playing, and each worker's lambda runs on that worker's thread.
    for (int w = 0; w < options.workers; ++w) {
        QMetaObject::invokeMethod(contexts[w], [&, w] {
            for (LoadClient *c : clients[w]) {
                if (c->isMatched())
                    c->play();
            }
        });
    }
    // Play is over when every matched client has emitted finished, or at the first drop or the
    // timeout.
    waitFor([&] { return finished == matched || dropped > 0; });
    const double playSeconds = static_cast<double>(playClock.elapsed()) / 1000.0;

    LoadClient::Tally total;
    for (int w = 0; w < options.workers; ++w) {
        // Each blocking call runs on one worker's thread at a time, so tally() and stop() run
        // where the clients live and total is never written by two threads at once; stop() comes
        // after the tally so its close is not counted as a drop.
        QMetaObject::invokeMethod(
            contexts[w],
            [&, w] {
                for (LoadClient *c : clients[w]) {
                    const auto t = c->tally();
                    total.received += t.received;
                    total.lost += t.lost;
                    total.duplicated += t.duplicated;
                    total.reordered += t.reordered;
                    total.foreign += t.foreign;
                    total.latenciesMs.insert(
                        total.latenciesMs.end(), t.latenciesMs.begin(), t.latenciesMs.end());
                    c->stop();
                }
            },
            Qt::BlockingQueuedConnection);
    }
    std::sort(total.latenciesMs.begin(), total.latenciesMs.end());
    // Two connections make one match: 1000 connections make 500 matches, and 500 × 50 gives 25000
    // messages expected.
    const int expected = options.connections / 2 * options.messagesPerMatch;
    std::printf("messages: %d expected, %d received, %d lost, %d duplicated, %d reordered, %d misdelivered, "
                "%d connections dropped, %.2f s of play\n",
        expected, total.received, total.lost, total.duplicated, total.reordered, total.foreign,
        dropped.load(), playSeconds);
    const double p50 = percentile(total.latenciesMs, 50);
    const double p99 = percentile(total.latenciesMs, 99);
    std::printf("relay latency: p50 %.2f ms, p99 %.2f ms, max %.2f ms\n", p50, p99,
        total.latenciesMs.empty() ? 0.0 : total.latenciesMs.back());

    for (int w = 0; w < options.workers; ++w) {
        // Deleting the context on its own thread takes its clients with it before the thread is
        // stopped.
        QMetaObject::invokeMethod(contexts[w], [context = contexts[w]] { delete context; });
        threads[w]->quit();
        threads[w]->wait();
    }
    if (options.url.isEmpty()) {
        serverThread.quit();
        serverThread.wait();
    }
    // Passing needs every connection matched, a burst without retry or failure, no drop, no loss,
    // duplication, reordering or misdelivery, and a p99 under 20 ms; the exit code follows the
    // same test.
    const bool clean = allMatched && burstResult.retried == 0 && burstResult.failed == 0 && total.lost == 0
        && total.duplicated == 0 && total.reordered == 0 && total.foreign == 0 && dropped == 0;
    std::printf("%s\n",
        clean && p99 < 20.0
            ? "PASS: no retried connection, no loss, duplication or reordering; p99 under 20 ms"
            : "FAIL: targets missed");
    return clean && p99 < 20.0 ? 0 : 1;
}
