// What a process holds that a plug-in could leave behind: threads, descriptors and the mapped
// files of a library.
#pragma once

#include <string>

namespace lifetime {

// Linux only (elsewhere -1): Wine starts and keeps threads of its own as it sees fit, so there a
// count says nothing. The stand-ins' own tests show there that their thread ends at clean-up.
int threadCount();
// Open descriptors (Linux) or kernel handles (Windows).
int descriptorCount();
// Whether a library of this file name is still mapped into the process.
bool isMapped(const std::string& fileName);

} // namespace lifetime
