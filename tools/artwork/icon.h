#pragma once

#include <QImage>

// The game's emblem: a gold-rimmed crimson shield, an upright sword and a wreath of thorns.
// Drawn as vectors at the requested size so each size is sharp.
QImage paintIcon(int size);
