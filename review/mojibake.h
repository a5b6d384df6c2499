#pragma once

class QString;

// True when s shows the marks that UTF-8 text leaves when its bytes were read as Latin-1 or
// Windows-1252 characters (or holds U+FFFD, the mark of bytes that did not decode at all).
bool looksLikeMojibake(const QString &s);
