// A host text field as the core takes it: the field's characters up to its first NUL or its
// width, then a terminator. A field may fill its width with no terminator of its own.
#pragma once

#include <cstddef>

#include "contract/engine/bounded_text.h"

template <size_t Width> class TerminatedText {
public:
    explicit TerminatedText(const char (&field)[Width]) {
        copyBoundedText(text_, field, Width);
        text_[Width] = '\0';
    }

    const char* c_str() const { return text_; }

private:
    char text_[Width + 1];
};
