#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

namespace gameservice {
class GameService;
}

// What the invitation prompt shows: the oldest invitation not yet answered, if any. Accepting or
// declining answers it through the game service and brings up the next one; an invitation that
// ends on its own (withdrawn, expired) leaves the queue.
class InvitePromptModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool open READ isOpen NOTIFY changed)
    Q_PROPERTY(QString senderName READ senderName NOTIFY changed)
    Q_PROPERTY(int waiting READ waiting NOTIFY changed)

public:
    // Follows the shared game service; tests may hand it another.
    explicit InvitePromptModel(QObject *parent = nullptr);

    void setService(gameservice::GameService *service);

    bool isOpen() const { return !m_queue.isEmpty(); }
    QString senderName() const { return isOpen() ? m_queue.first().senderName : QString(); }
    int waiting() const { return static_cast<int>(m_queue.size()); }

    Q_INVOKABLE void accept() { answer(true); }
    Q_INVOKABLE void decline() { answer(false); }

signals:
    void changed();

private:
    struct Offer
    {
        QString inviteId;
        QString senderName;
    };

    void answer(bool accept);
    void offered(const QString &inviteId, const QString &senderName);
    void withdrawn(const QString &inviteId);

    QPointer<gameservice::GameService> m_service;
    QList<Offer> m_queue;
};
