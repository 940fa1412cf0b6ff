#pragma once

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

} // namespace urls
