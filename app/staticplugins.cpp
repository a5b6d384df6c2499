// A static Qt links its plugins into the program; a shared Qt (as on Debian) loads them at run time.
#include <QtGlobal>

#ifdef QT_STATIC
#include <QtPlugin>

#if defined(Q_OS_WIN)
Q_IMPORT_PLUGIN(QWindowsIntegrationPlugin)
#elif defined(Q_OS_LINUX)
Q_IMPORT_PLUGIN(QXcbIntegrationPlugin)
#endif
#if QT_VERSION < QT_VERSION_CHECK(5, 15, 0) // Qt 5.15 dropped the DDS reader
Q_IMPORT_PLUGIN(QDDSPlugin)
#endif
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
