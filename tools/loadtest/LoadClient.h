#pragma once

#include <QObject>
#include <QTimer>
#include <QUrl>
#include <QWebSocket>

#include <cstdint>
#include <vector>

// One simulated player: signs in, searches, and once told to play sends its share of a match's
// messages at a steady pace while checking what its opponent sends: every message once, in order.
class LoadClient : public QObject
{
    Q_OBJECT

public:
    struct Tally
    {
        int received = 0;
        int lost = 0; // sequence numbers never received
        int duplicated = 0; // received more than once
        int reordered = 0; // received after a later one
        int foreign = 0; // from anyone but the opponent
        std::vector<double> latenciesMs;
    };

    LoadClient(const QUrl &url, const QString &name, int messages, int intervalMs, QObject *parent = nullptr);

    void start();
    void play();
    void stop();
    bool isMatched() const { return !m_opponent.empty(); }
    bool isDone() const { return m_sent == m_messages && m_highest + 1 >= m_messages; }
    bool wasDropped() const { return m_dropped; }
    Tally tally() const;

signals:
    void matched();
    void dropped();
    void finished(); // sent its share and received the opponent's

private:
    void onText(const QString &text);
    void sendNext();
    void checkFinished();

    QWebSocket m_socket;
    QUrl m_url;
    QString m_name;
    int m_messages;
    QTimer m_pace;
    std::string m_opponent;
    int m_sent = 0;
    int m_highest = -1;
    std::vector<int> m_seen;
    Tally m_tally;
    bool m_dropped = false;
    bool m_stopping = false;
    bool m_finished = false;
};
