// Runs a program as a child process and reads what it writes to its standard output.
#pragma once

#include <functional>
#include <string>
#include <vector>

// Hands each line the child writes to stdout to `line` (without its line end); its stderr is
// this process's. Returns the child's exit status (128 + the signal when a signal ended it),
// or -1 when it could not be started.
int runChild(const std::string& program, const std::vector<std::string>& arguments,
             const std::function<void(const std::string&)>& line);

// The path of the running program.
std::string programPath();
