/*
 * Scans the string once, testing each character alone, with the one after it, and with the two
 * after it; the first hit returns true, and a string with no hit, an empty one included, gives
 * false.
 */
#include "mojibake.h"

#include <QString>

namespace {

bool inRange(ushort u, ushort low, ushort high)
{
    return u >= low && u <= high;
}

} // namespace

bool looksLikeMojibake(const QString &s)
{
    const int n = s.size();
    for (int i = 0; i < n; ++i) {
        const ushort c = s.at(i).unicode();
        if (c == 0xFFFD || inRange(c, 0x0080, 0x009F) || c == 0x00C4 || c == 0x00C6)
            return true;
        // Pair and triple checks run only where enough characters remain, so the last positions
        // are tested alone.
        if (i + 1 < n) {
            const ushort d = s.at(i + 1).unicode();
            if (c == 0x00E1 && (d == 0x00BA || d == 0x00BB))
                return true;
            if (c == 0x00C2 && inRange(d, 0x00A0, 0x00BF))
                return true;
            if (c == 0x00E2 && d == 0x20AC)
                return true;
            if (c == 0x00C3
                && (inRange(d, 0x0080, 0x00BF) || inRange(d, 0x00E0, 0x00FF) || inRange(d, 0x0152, 0x0192)
                    || inRange(d, 0x2018, 0x203A)))
                return true;
        }
        if (i + 2 < n && c == 0x00EF && s.at(i + 1).unicode() == 0x00BB && s.at(i + 2).unicode() == 0x00BF)
            return true;
    }
    return false;
}
