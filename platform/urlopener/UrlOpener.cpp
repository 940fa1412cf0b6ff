/*
 * Checks text is an https address with a host before handing it to the shared opener, which is an
 * installed override or a function-local desktop opener using QDesktopServices.
 */
#include "platform/urlopener/UrlOpener.h"

#include <QDesktopServices>

namespace urls {

namespace {
UrlOpener *installed = nullptr;
} // namespace

bool UrlOpener::openAddress(const QString &text)
{
    const std::optional<QUrl> url = webAddress(text);
    if (!url)
        return false;
    open(*url);
    return true;
}

std::optional<QUrl> UrlOpener::webAddress(const QString &text)
{
    // Trimmed first so surrounding whitespace from a setting does not spoil an address; StrictMode
    // refuses malformed input rather than repairing it.
    const QUrl url(text.trimmed(), QUrl::StrictMode);
    if (!url.isValid() || url.scheme() != QLatin1String("https") || url.host().isEmpty())
        return std::nullopt;
    return url;
}

UrlOpener &UrlOpener::shared()
{
    static DesktopUrlOpener desktop;
    return installed ? *installed : desktop;
}

void UrlOpener::setShared(UrlOpener *opener)
{
    installed = opener;
}

void DesktopUrlOpener::open(const QUrl &url)
{
    QDesktopServices::openUrl(url);
}

} // namespace urls
