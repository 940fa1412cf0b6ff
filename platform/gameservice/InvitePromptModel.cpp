/*
 * Keeps a first-in, first-out queue of invitations fed by the service's signals, and emits changed
 * whenever the front or the count may differ.
 */
#include "platform/gameservice/InvitePromptModel.h"

#include "platform/gameservice/GameService.h"

InvitePromptModel::InvitePromptModel(QObject *parent)
    : QObject(parent)
{
    setService(gameservice::GameService::shared());
}

void InvitePromptModel::setService(gameservice::GameService *service)
{
    // Disconnects every old-service signal aimed at this model, so none of it still reaches the
    // queue.
    if (m_service)
        m_service->disconnect(this);
    m_service = service;
    // Pending offers belong to the old service, so they are dropped; changed fires only if the
    // prompt was showing.
    const bool wasOpen = isOpen();
    m_queue.clear();
    if (wasOpen)
        emit changed();
    if (!m_service)
        return;
    connect(m_service, &gameservice::GameService::inviteReceived, this, &InvitePromptModel::offered);
    connect(m_service, &gameservice::GameService::inviteWithdrawn, this, &InvitePromptModel::withdrawn);
}

void InvitePromptModel::answer(bool accept)
{
    if (m_queue.isEmpty())
        return;
    // The offer leaves the queue and changed fires before the service hears the answer, so the
    // prompt moves on even when the service is gone.
    const Offer offer = m_queue.takeFirst();
    emit changed();
    if (m_service)
        m_service->answerInvite(offer.inviteId, accept);
}

void InvitePromptModel::offered(const QString &inviteId, const QString &senderName)
{
    m_queue.append({ inviteId, senderName });
    emit changed();
}

void InvitePromptModel::withdrawn(const QString &inviteId)
{
    // Removes every offer with that id; an unknown id changes nothing and emits nothing.
    const auto removed = m_queue.removeIf([&](const Offer &offer) { return offer.inviteId == inviteId; });
    if (removed > 0)
        emit changed();
}
