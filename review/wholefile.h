#pragma once

#include <QByteArray>

class QFile;
class QImage;
class QString;

// The image as PNG bytes, encoded in memory so that no encoder failure can leave half a file;
// empty when the encoder fails. `quality` is the image writer's (-1 for its default).
QByteArray encodePng(const QImage &image, int quality = -1);

// Unsupported: the file system cannot make the name that way; another way may still work.
enum class NewFile { Created, Taken, Failed, Unsupported };

// Opens `file` write-only, creating it only if no entry of any kind (file, folder, link, even a
// dangling one) has its name, and never following a link. Taken when such an entry is in the way.
NewFile createNewFile(QFile &file);

// Writes all of `bytes` to the open `file`, then flushes and closes it; true only when every byte
// reached the file.
bool writeWhole(QFile &file, const QByteArray &bytes);

// Writes `bytes` to a new file at `path`, created as createNewFile does; removed again when not every
// byte reached it. Written in place, so until it returns a reader or a kill can meet it cut.
NewFile writeNew(const QString &path, const QByteArray &bytes);

// Writes `bytes` whole to a new file beside `path` under a name of its own; that name, or an empty
// string on failure (nothing is left behind then).
QString writePart(const QString &path, const QByteArray &bytes);

// Gives the whole file `part` the further name `path`, only if no entry of any kind holds it: one
// there is neither replaced nor followed. Failed as well on a file system without hard links.
NewFile linkNew(const QString &part, const QString &path);

// Moves the whole file `part` to `path` in one step, only if no entry of any kind holds it: one
// there is neither replaced nor followed. Unless it moved, `part` stays. Unsupported where the file
// system cannot refuse to replace (and on systems other than Linux and Windows).
NewFile moveNew(const QString &part, const QString &path);

// Puts `bytes` under `path` all or nothing: written whole to a new file beside it, then renamed
// over it, so an entry at `path` is replaced, a link never followed. On failure `path` is as it
// was and nothing is left beside it.
bool replaceFile(const QString &path, const QByteArray &bytes);
