// The cloud core's call log as the demo lists it. A message sent to a camera is shown by its
// header alone: an account check carries the camera's password in its payload.
#pragma once

#include <cstddef>

// Call `call` of SkarnCore's log as one line, like snprintf: writes at most `size` bytes
// (terminated when size > 0) and returns the line's full length.
size_t describeCoreCall(int call, char* text, size_t size);
