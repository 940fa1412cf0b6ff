#pragma once

#include "platform/urlopener/UrlOpener.h"

#include <QList>

namespace urls {

// Remembers the addresses that reached it, in order, and opens nothing.
class RecordingUrlOpener final : public UrlOpener
{
public:
    const QList<QUrl> &opened() const { return m_opened; }

protected:
    void open(const QUrl &url) override { m_opened.append(url); }

private:
    QList<QUrl> m_opened;
};

// Installs a recording opener as the shared one for the lifetime of the object.
class ScopedRecordingUrlOpener
{
public:
    ScopedRecordingUrlOpener() { UrlOpener::setShared(&m_opener); }
    ~ScopedRecordingUrlOpener() { UrlOpener::setShared(nullptr); }
    ScopedRecordingUrlOpener(const ScopedRecordingUrlOpener &) = delete;
    ScopedRecordingUrlOpener &operator=(const ScopedRecordingUrlOpener &) = delete;

    const QList<QUrl> &opened() const { return m_opener.opened(); }

private:
    RecordingUrlOpener m_opener;
};

} // namespace urls
