/*
 * Holds rows back until print, which needs all of them to find each column's width before it
 * writes the first line. The two hex helpers stand apart and format single values.
 */
#include "host/table_printer.h"

#include <algorithm>
#include <cstdio>

TablePrinter::TablePrinter(std::vector<std::string> headers) : m_headers(std::move(headers)) {}

void TablePrinter::addRow(std::vector<std::string> cells) {
    // Short rows gain empty cells and surplus cells are dropped, so a cell's index is always valid
    // in the widths print works out.
    cells.resize(m_headers.size());
    m_rows.push_back(std::move(cells));
}

void TablePrinter::print() const {
    std::vector<size_t> widths;
    for (const std::string& header : m_headers) {
        widths.push_back(header.size());
    }
    for (const auto& row : m_rows) {
        for (size_t i = 0; i < row.size(); ++i) {
            widths[i] = std::max(widths[i], row[i].size());
        }
    }
    auto printRow = [&](const std::vector<std::string>& cells) {
        std::string line = " ";
        for (size_t i = 0; i < cells.size(); ++i) {
            // In a column of width 6, "kept" gets two spaces of padding; the blanks around each
            // cell keep neighbouring columns two spaces apart.
            line += " " + cells[i] + std::string(widths[i] - cells[i].size(), ' ') + " ";
        }
        while (!line.empty() && line.back() == ' ') {
            line.pop_back();
        }
        std::printf("%s\n", line.c_str());
    };
    printRow(m_headers);
    std::vector<std::string> rule;
    for (size_t width : widths) {
        rule.push_back(std::string(width, '-'));
    }
    printRow(rule);
    for (const auto& row : m_rows) {
        printRow(row);
    }
}

std::string hex32(unsigned long value) {
    char text[16];
    // The mask keeps the text to 10 characters where unsigned long has 64 bits: 0x100001008 prints
    // as 0x00001008.
    std::snprintf(text, sizeof(text), "0x%08lx", value & 0xFFFFFFFFul);
    return text;
}

std::string hex16(unsigned long value) {
    char text[8];
    std::snprintf(text, sizeof(text), "0x%04lx", value & 0xFFFFul);
    return text;
}
