// A static Qt links its plugins into the program; a shared Qt (as on Debian) loads them at run time.
#include <QtGlobal>

#ifdef QT_STATIC
#include <QtPlugin>

#if defined(Q_OS_WIN)
Q_IMPORT_PLUGIN(QWindowsIntegrationPlugin)
#elif defined(Q_OS_LINUX)
Q_IMPORT_PLUGIN(QXcbIntegrationPlugin)
#endif
// No DDS plugin: Qt 5.15, the oldest this builds with, no longer ships the DDS reader.
Q_IMPORT_PLUGIN(QICNSPlugin)
Q_IMPORT_PLUGIN(QICOPlugin)
Q_IMPORT_PLUGIN(QTgaPlugin)
Q_IMPORT_PLUGIN(QTiffPlugin)
Q_IMPORT_PLUGIN(QWbmpPlugin)
Q_IMPORT_PLUGIN(QWebpPlugin)
Q_IMPORT_PLUGIN(QGenericEnginePlugin)
#if defined(Q_OS_WIN)
Q_IMPORT_PLUGIN(QNativeWifiEnginePlugin)
#endif
#endif
