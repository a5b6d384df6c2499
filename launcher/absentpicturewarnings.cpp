/*
 * Drops Qt's style-sheet warnings about four pictures that no resource holds and forwards every
 * other message. silenceAbsentPictureWarnings keeps the handler it replaces.
 * dropAbsentPictureWarnings then tests each message: it takes the text after the fixed prefix as a
 * path and compares it with each absent path in native separators.
 */
#include "absentpicturewarnings.h"

#include <QDir>

namespace {

// Set once by silenceAbsentPictureWarnings; every message that is not dropped goes on to it.
QtMessageHandler previousHandler = nullptr;

void dropAbsentPictureWarnings(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (!isAbsentPictureWarning(type, message))
        previousHandler(type, context, message);
}

} // namespace

QStringList absentPicturePaths()
{
    return {QStringLiteral(":/data/Res/UI_KESTRAVON_NET/tia1.png"), QStringLiteral(":/data/Res/UI_KESTRAVON_NET/tia2.png"),
            QStringLiteral(":/data/Res/UI_KESTRAVON_NET/banquyen.png"), QStringLiteral(":/data/Res/UI_KESTRAVON_NET/since.png")};
}

bool isAbsentPictureWarning(QtMsgType type, const QString &message)
{
    if (type != QtWarningMsg)
        return false;
    // Qt's style-sheet engine names the file with the platform's separators.
    const QString prefix = QStringLiteral("Could not create pixmap from ");
    if (!message.startsWith(prefix))
        return false;
    // Everything after the prefix counts as the path, so any extra trailing text makes it fail to
    // match.
    const QString path = message.mid(prefix.size());
    for (const QString &absent : absentPicturePaths()) {
        // Example: on Windows ":/data/Res/UI_KESTRAVON_NET/tia1.png" is compared as
        // ":\data\Res\UI_KESTRAVON_NET\tia1.png", the form the engine printed.
        if (path == QDir::toNativeSeparators(absent))
            return true;
    }
    return false;
}

void silenceAbsentPictureWarnings()
{
    previousHandler = qInstallMessageHandler(dropAbsentPictureWarnings);
}
