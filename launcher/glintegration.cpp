/*
 * Sets QT_XCB_GL_INTEGRATION to none outside Windows, and leaves any value the user has set.
 */
#include "glintegration.h"

#include <QByteArray>

void turnOffUnchosenGlIntegration()
{
#ifndef Q_OS_WIN
    if (!qEnvironmentVariableIsSet("QT_XCB_GL_INTEGRATION"))
        qputenv("QT_XCB_GL_INTEGRATION", QByteArrayLiteral("none"));
#endif
}
