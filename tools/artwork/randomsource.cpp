/*
 * Value noise built on RandomSource: lattice() seeds a fresh generator from the seed and the
 * cell's coordinates, at() blends the four lattice values around a point, and fractal() averages
 * octaves of at().
 */
#include "randomsource.h"

#include <cmath>

namespace {

double smooth(double t)
{
    // Smoothstep keeps the slope zero at cell edges, so neighbouring cells join without creases.
    return t * t * (3.0 - 2.0 * t);
}

} // namespace

double ValueNoise::lattice(qint64 ix, qint64 iy) const
{
    RandomSource hash(m_seed ^ (quint64(ix) * 0x8da6b343ULL) ^ (quint64(iy) * 0xd8163841ULL << 17));
    return hash.uniform();
}

double ValueNoise::at(double x, double y) const
{
    const double fx = std::floor(x), fy = std::floor(y);
    const qint64 ix = qint64(fx), iy = qint64(fy);
    const double tx = smooth(x - fx), ty = smooth(y - fy);
    const double top = lattice(ix, iy) + (lattice(ix + 1, iy) - lattice(ix, iy)) * tx;
    const double bottom = lattice(ix, iy + 1) + (lattice(ix + 1, iy + 1) - lattice(ix, iy + 1)) * tx;
    return top + (bottom - top) * ty;
}

double ValueNoise::fractal(double x, double y, int octaves) const
{
    double sum = 0, weight = 1, total = 0, frequency = 1;
    for (int i = 0; i < octaves; ++i) {
        sum += weight * at(x * frequency + i * 17.3, y * frequency - i * 9.1);
        total += weight;
        weight *= 0.5;
        frequency *= 2.0;
    }
    // Dividing by the summed weights keeps the result in [0, 1); three octaves weigh 1, 0.5 and
    // 0.25 over a total of 1.75.
    return sum / total;
}
