#include "reviewoutput.h"

#include "wholefile.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

QString reviewOutputDir()
{
    // An empty value counts as unset, as with the XDG variables; taken as a path it would put
    // every file at the root of the file system.
    const QByteArray value = qgetenv("ORNDOCS_REVIEW_OUTPUT");
    if (value.isEmpty())
        return QStringLiteral("orndocs-review");
    const QString dir = QFile::decodeName(value);
    // Bytes that do not survive decoding would name a look-alike folder somewhere else.
    return QFile::encodeName(dir) == value ? dir : QString();
}

bool writeReviewReport(const QString &path, const QJsonObject &report)
{
    return replaceFile(path, QJsonDocument(report).toJson());
}
