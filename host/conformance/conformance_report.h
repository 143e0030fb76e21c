// The conformance report as a table for the terminal and as JSON.
#pragma once

#include <string>

#include "host/conformance/conformance_result.h"

// The report as a table, a summary line last.
void printConformanceTable(const ConformanceReport& report);

// The report as one JSON document.
std::string conformanceJson(const ConformanceReport& report);
