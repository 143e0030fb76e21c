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

// "status 1", "signal 11" or "exception 0xC0000005": how a child ended, as runChild gave it.
std::string exitText(int status);

// The path of the running program.
std::string programPath();
