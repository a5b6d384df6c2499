#include "wholefile.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageWriter>
#include <QRandomGenerator>
#include <QString>

#include <filesystem>
#include <system_error>

#if defined(Q_OS_WIN)
#include <qt_windows.h>
#elif defined(Q_OS_LINUX)
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#endif

namespace {

// Part names are random, so a clash with an earlier leftover or a concurrent writer is rare.
constexpr int PartNameAttempts = 16;

std::filesystem::path nativePath(const QString &name)
{
#ifdef Q_OS_WIN
    return std::filesystem::path(name.toStdWString()).make_preferred();
#else
    return std::filesystem::path(QFile::encodeName(name).toStdString());
#endif
}

// rename(2) and MoveFileEx replace whatever is at `to`; QFile::rename refuses an existing target.
bool renameOver(const QString &from, const QString &to)
{
    std::error_code error;
    std::filesystem::rename(nativePath(from), nativePath(to), error);
    return !error;
}

} // namespace

QByteArray encodePng(const QImage &image, int quality)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    writer.setQuality(quality);
    return writer.write(image) ? bytes : QByteArray();
}

NewFile createNewFile(QFile &file)
{
    if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return NewFile::Created;
    // exists() follows links, so a dangling one needs isSymLink() as well.
    const QFileInfo entry(file.fileName());
    return entry.isSymLink() || entry.exists() ? NewFile::Taken : NewFile::Failed;
}

bool writeWhole(QFile &file, const QByteArray &bytes)
{
    const bool written = file.write(bytes) == bytes.size() && file.flush();
    // close() flushes again and reports a failure only through error().
    file.close();
    return written && file.error() == QFileDevice::NoError;
}

NewFile writeNew(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    const NewFile claim = createNewFile(file);
    if (claim != NewFile::Created || writeWhole(file, bytes))
        return claim;
    file.remove();
    return NewFile::Failed;
}

QString writePart(const QString &path, const QByteArray &bytes)
{
    for (int attempt = 0; attempt < PartNameAttempts; ++attempt) {
        const QString part = path + QStringLiteral(".%1.part").arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'));
        switch (writeNew(part, bytes)) {
        case NewFile::Created:
            return part;
        case NewFile::Taken:
            continue;
        default:
            return QString();
        }
    }
    return QString();
}

NewFile linkNew(const QString &part, const QString &path)
{
    // link(2) and CreateHardLink fail on any entry at the new name, a dangling link included.
    std::error_code error;
    std::filesystem::create_hard_link(nativePath(part), nativePath(path), error);
    if (!error)
        return NewFile::Created;
    return error == std::errc::file_exists ? NewFile::Taken : NewFile::Failed;
}

NewFile moveNew(const QString &part, const QString &path)
{
    // Not QFile::rename: it checks the target with a link-following exists() and falls back to
    // copying, which writes through a dangling link.
#if defined(Q_OS_WIN)
    // Without MOVEFILE_REPLACE_EXISTING the move fails on any entry at the new name.
    if (MoveFileExW(nativePath(part).c_str(), nativePath(path).c_str(), 0))
        return NewFile::Created;
    switch (GetLastError()) {
    case ERROR_ALREADY_EXISTS:
    case ERROR_FILE_EXISTS:
        return NewFile::Taken;
    case ERROR_INVALID_FUNCTION:
    case ERROR_NOT_SUPPORTED:
        return NewFile::Unsupported;
    default:
        return NewFile::Failed;
    }
#elif defined(Q_OS_LINUX)
    if (renameat2(AT_FDCWD, nativePath(part).c_str(), AT_FDCWD, nativePath(path).c_str(), RENAME_NOREPLACE) == 0)
        return NewFile::Created;
    switch (errno) {
    case EEXIST:
        return NewFile::Taken;
    // A file system or kernel that cannot promise to replace nothing.
    case EINVAL:
    case ENOSYS:
        return NewFile::Unsupported;
    default:
        return NewFile::Failed;
    }
#else
    Q_UNUSED(part)
    Q_UNUSED(path)
    return NewFile::Unsupported;
#endif
}

bool replaceFile(const QString &path, const QByteArray &bytes)
{
    const QString part = writePart(path, bytes);
    if (part.isEmpty())
        return false;
    if (renameOver(part, path))
        return true;
    QFile::remove(part);
    return false;
}
