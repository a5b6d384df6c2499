#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

// The pictures that the form's hidden labels name in their style sheets but no bundle holds.
QStringList absentPicturePaths();

// Whether a message is Qt's style-sheet warning that one of those pictures could not be loaded.
bool isAbsentPictureWarning(QtMsgType type, const QString &message);

// Installs a message handler that drops those warnings and hands every other message on to the
// handler it replaces. Call once, before the application object exists.
void silenceAbsentPictureWarnings();
