// Paints the launcher's embedded pictures: the background and the two icons.
// usage: thornveil-artwork OUTPUT_DIR
#include "background.h"
#include "icon.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QRawFont>

#include <cstdio>

namespace {

bool save(const QImage &image, const QString &path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    if (image.save(path))
        return true;
    std::fprintf(stderr, "thornveil-artwork: cannot write %s\n", qPrintable(path));
    return false;
}

} // namespace

int main(int argc, char **argv)
{
    // Runs at build time, where there may be no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: thornveil-artwork OUTPUT_DIR\n");
        return 2;
    }
    // Loaded by path and unhinted, so the lettering does not depend on the font configuration.
    const QString fontFile = QStringLiteral(THORNVEIL_TITLE_FONT);
    const QRawFont titleFont(fontFile, 56, QFont::PreferNoHinting);
    if (!titleFont.isValid()) {
        std::fprintf(stderr, "thornveil-artwork: cannot load the title font %s\n", qPrintable(fontFile));
        return 1;
    }
    const QString out = QString::fromLocal8Bit(argv[1]);
    const bool ok = save(paintBackground(titleFont), out + QStringLiteral("/velmora/background-v1.png"))
        && save(paintIcon(256), out + QStringLiteral("/theme/icon.png"))
        && save(paintIcon(48), out + QStringLiteral("/data/Res/Icon.png"));
    return ok ? 0 : 1;
}
