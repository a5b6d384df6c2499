#pragma once

#include <QtGlobal>

// A seeded generator of our own (SplitMix64), so the pictures come out the same on every
// platform and standard library.
class RandomSource
{
public:
    explicit RandomSource(quint64 seed) : m_state(seed) {}

    quint64 next()
    {
        quint64 z = (m_state += 0x9e3779b97f4a7c15ULL);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
        return z ^ (z >> 31);
    }

    // Uniform in [0, 1).
    double uniform() { return double(next() >> 11) * (1.0 / 9007199254740992.0); }
    double range(double low, double high) { return low + (high - low) * uniform(); }

private:
    quint64 m_state;
};

// Smooth value noise in [0, 1] from a hashed integer lattice; fractal sums of octaves give
// stone, cloud and ridge shapes.
class ValueNoise
{
public:
    explicit ValueNoise(quint64 seed) : m_seed(seed) {}

    double at(double x, double y) const;
    double fractal(double x, double y, int octaves) const;

private:
    double lattice(qint64 ix, qint64 iy) const;

    quint64 m_seed;
};
