#pragma once

class QPainter;

// The left scene: a town under a night sky from which lanterns rise, a castle on its crag,
// the moon, and thorned vines creeping in at the corners. Painted in form coordinates; the
// caller clips it to the scene's opening.
void paintNightScene(QPainter &painter);
