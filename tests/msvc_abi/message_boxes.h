// Operations that show a message box: a watcher thread reads the box and dismisses it.
#pragma once

// Calls the operation at `position` (no arguments) while a watcher waits up to ten seconds for
// its message box; returns whether a box came, with its text in `text`.
bool callDismissingMessageBox(void* object, int position, char* text, int size);
