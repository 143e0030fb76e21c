// Plain text tables for the terminal: a header row, a rule, then rows, columns padded.
#pragma once

#include <string>
#include <vector>

class TablePrinter {
public:
    explicit TablePrinter(std::vector<std::string> headers);
    void addRow(std::vector<std::string> cells);
    void print() const;

private:
    std::vector<std::string> m_headers;
    std::vector<std::vector<std::string>> m_rows;
};

// "0x00001000" style hexadecimal of a 32-bit value.
std::string hex32(unsigned long value);
// "0x1000" style hexadecimal of a 16-bit value.
std::string hex16(unsigned long value);
