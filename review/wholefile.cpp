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

namespace {

// Part names are random, so a clash with an earlier leftover or a concurrent writer is rare.
constexpr int PartNameAttempts = 16;

std::filesystem::path nativePath(const QString &name)
{
#ifdef Q_OS_WIN
    return std::filesystem::path(name.toStdWString());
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

QString writePart(const QString &path, const QByteArray &bytes)
{
    for (int attempt = 0; attempt < PartNameAttempts; ++attempt) {
        QFile part(path + QStringLiteral(".%1.part").arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0')));
        switch (createNewFile(part)) {
        case NewFile::Taken:
            continue;
        case NewFile::Failed:
            return QString();
        case NewFile::Created:
            if (writeWhole(part, bytes))
                return part.fileName();
            part.remove();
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
