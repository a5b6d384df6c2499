/*
 * Scales the background picture once into a transparent canvas the size of the window. It shows
 * that canvas on a mouse-transparent label at the bottom of the central widget's children, where
 * findBackgroundFrame later finds it by name.
 */
#include "backgroundframe.h"

#include <QLabel>
#include <QPainter>
#include <QPixmap>

void buildBackgroundFrame(QWidget *centralWidget)
{
    // Needs a parent widget; the central widget is first sized to it so the canvas covers the
    // whole window.
    centralWidget->resize(centralWidget->parentWidget()->size());

    QPixmap canvas(centralWidget->size());
    canvas.fill(Qt::transparent);
    QPainter painter(&canvas);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // Scaled once here; every later repaint only copies the prepared canvas.
    painter.drawPixmap(QRectF(0, 0, canvas.width(), canvas.height()),
                       QPixmap(QStringLiteral(":/velmora/background-v1.png")), QRectF());
    painter.end();

    auto *label = new QLabel(centralWidget);
    label->setObjectName(QStringLiteral("corlithFrame"));
    // Clicks on the picture go through to the widget beneath it.
    label->setAttribute(Qt::WA_TransparentForMouseEvents, true);
    label->setGeometry(centralWidget->rect());
    label->setPixmap(canvas);
    // Moves the label beneath the siblings the form has already built.
    label->lower();
}
