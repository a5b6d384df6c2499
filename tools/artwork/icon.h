#pragma once

#include <QImage>

// The game's emblem: a gold-rimmed crimson shield with an upright sword wound in thorns.
// Drawn as vectors at the requested size so each size is sharp.
QImage paintIcon(int size);
