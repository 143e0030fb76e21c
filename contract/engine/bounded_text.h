// Fixed-width text fields: an N-byte field holds a NUL-terminated text or exactly N characters.
#pragma once

#include <cstddef>

// Copies characters up to the first NUL or until width characters are copied, and fills the
// rest of the destination's width with zeros. Never reads more than width source bytes.
inline void copyBoundedText(char* destination, const char* source, size_t width) {
    size_t length = 0;
    while (length < width && source[length] != '\0') {
        destination[length] = source[length];
        ++length;
    }
    for (; length < width; ++length) {
        destination[length] = '\0';
    }
}

// Writes a text into a field, cut to the field's width and zero-filled.
template <size_t Width> void copyBoundedText(char (&destination)[Width], const char* source) {
    copyBoundedText(destination, source, Width);
}
