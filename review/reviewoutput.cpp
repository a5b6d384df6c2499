#include "reviewoutput.h"

#include "wholefile.h"

#include <QJsonDocument>
#include <QJsonObject>

QString reviewOutputDir()
{
    // An empty value counts as unset, as with the XDG variables; taken as a path it would put
    // every file at the root of the file system.
    const QByteArray value = qgetenv("ORNDOCS_REVIEW_OUTPUT");
    if (value.isEmpty())
        return QStringLiteral("orndocs-review");
    const QString dir = QString::fromLocal8Bit(value);
    // Bytes that do not survive decoding would name a look-alike folder somewhere else.
    return dir.toLocal8Bit() == value ? dir : QString();
}

bool writeReviewReport(const QString &path, const QJsonObject &report)
{
    return replaceFile(path, QJsonDocument(report).toJson());
}

QString frameFileName(int index)
{
    return QStringLiteral("frame-%1.png").arg(index, 3, 10, QLatin1Char('0'));
}

QString snapshotFileName()
{
    return QStringLiteral("snapshot.png");
}

QString iconFileName()
{
    return QStringLiteral("window-icon.png");
}

QString reportFileName()
{
    return QStringLiteral("runtime.json");
}
