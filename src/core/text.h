// Bounded text formatting for the game's fixed UTF-8 text buffers.
#pragma once

// snprintf into out[size]; when the text does not fit, it is cut before the last character
// that would be split, so the buffer always holds whole UTF-8 characters. Returns the
// length snprintf would have written (as snprintf does).
int FormatText(char* out, int size, const char* format, ...) __attribute__((format(printf, 3, 4)));
