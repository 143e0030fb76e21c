// What a process holds that a plug-in could leave behind: threads, descriptors and the mapped
// files of a library.
#pragma once

#include <string>

namespace lifetime {

int threadCount();
// Open descriptors (Linux) or kernel handles (Windows).
int descriptorCount();
// Whether a library of this file name is still mapped into the process.
bool isMapped(const std::string& fileName);

} // namespace lifetime
