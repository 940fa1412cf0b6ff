#pragma once

#include <QList>
#include <QString>
#include <QUrl>

#include <optional>

namespace urls {

// Hands web addresses to the system, which opens them in the browser. The addresses come from
// editable settings, so only secure web pages (https with a host) are handed on; an empty,
// malformed or other kind of address is dropped without a word, like a link that cannot be opened.
class UrlOpener
{
public:
    virtual ~UrlOpener() = default;

    // Opens `text` when it is a secure web address; returns whether it was handed on.
    bool openAddress(const QString &text);

    // The address `text` names, when it is one that may be opened.
    static std::optional<QUrl> webAddress(const QString &text);

    // The process-wide opener: the system's unless a test installed another.
    static UrlOpener &shared();
    // Installs `opener` as the shared one (not owned); nullptr restores the system's.
    static void setShared(UrlOpener *opener);

protected:
    virtual void open(const QUrl &url) = 0;
};

// Opens addresses with the desktop's browser.
class DesktopUrlOpener final : public UrlOpener
{
protected:
    void open(const QUrl &url) override;
};

// Remembers the addresses that reached it, in order, and opens nothing (tests).
class RecordingUrlOpener final : public UrlOpener
{
public:
    const QList<QUrl> &opened() const { return m_opened; }

protected:
    void open(const QUrl &url) override { m_opened.append(url); }

private:
    QList<QUrl> m_opened;
};

// Installs a recording opener as the shared one for the lifetime of the object (tests).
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
