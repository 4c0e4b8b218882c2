/*
 * Formats into a fixed buffer and, when the text was cut, drops a UTF-8 character left partly
 * written.
 */
#include "core/text.h"

#include <cstdarg>
#include <cstdio>

int FormatText(char* out, int size, const char* format, ...) {
    if (size <= 0) return 0;
    va_list args;
    va_start(args, format);
    int written = std::vsnprintf(out, size, format, args);
    va_end(args);
    int end = size - 1;  // where vsnprintf put the terminator
    if (written <= end || end == 0) return written;
    // Steps back to the lead byte. For example, size 8 leaves bytes 0..6, and a 3-byte character
    // led at 6 gives end - lead = 1 < 3, so it is dropped.
    int lead = end - 1;
    while (lead > 0 && ((unsigned char)out[lead] & 0xC0) == 0x80) lead--;
    unsigned char first = out[lead];
    int length = first >= 0xF0 ? 4 : first >= 0xE0 ? 3 : first >= 0xC0 ? 2 : 1;
    if (end - lead < length) out[lead] = 0;
    return written;
}
