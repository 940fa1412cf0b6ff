#pragma once

#include <QString>

// Media back ends read real files more reliably than the resource bundle: GStreamer streams a
// bundled file through an application source, where seeks and replays now and then fail with
// "no valid frames decoded". Bundled media is therefore copied out once and played from the copy.
namespace resourcefilecache {

// The folder the copies go to; by default the application's cache location. Tests point it at a
// temporary folder.
void useDirectory(const QString &path);
QString directory();

// A local file with the bytes of the bundled file `resourcePath` (":/video/story.mp4"). The copy is
// named after its content, so an existing copy is reused as it is and a copy of an older bundle is
// replaced. Empty when the resource is missing or the copy cannot be written.
QString localCopy(const QString &resourcePath);

} // namespace resourcefilecache
