#include "reviewoutput.h"

#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

QString reviewOutputDir()
{
    // An empty value counts as unset, as with the XDG variables; taken as a path it would put
    // every file at the root of the file system.
    const QByteArray value = qgetenv("ORNDOCS_REVIEW_OUTPUT");
    if (!value.isEmpty())
        return QString::fromLocal8Bit(value);
    return QDir::currentPath() + QStringLiteral("/orndocs-review");
}

bool writeReviewReport(const QString &path, const QJsonObject &report)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const QByteArray bytes = QJsonDocument(report).toJson();
    // Checked here, since commit() in Qt 5 misses a failure of its own final flush.
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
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
