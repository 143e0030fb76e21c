// A library record built from the values and texts it should hold, so a test compares whole
// records.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <vector>

class LibraryRecord {
public:
    explicit LibraryRecord(size_t size) : bytes_(size, 0) {}

    // Values of `width` bytes, little-endian, one after another from `offset`.
    LibraryRecord& values(size_t offset, size_t width, std::initializer_list<uint32_t> values) {
        for (uint32_t value : values) {
            for (size_t i = 0; i < width; ++i) {
                bytes_.at(offset++) = uint8_t(value >> (8 * i));
            }
        }
        return *this;
    }

    // The text's characters from `offset`; the bytes after them stay as they are (zero).
    LibraryRecord& text(size_t offset, const char* text) {
        for (; *text != '\0'; ++text) {
            bytes_.at(offset++) = uint8_t(*text);
        }
        return *this;
    }

    // The record followed by `count` zero bytes: what a read larger than the record gives.
    std::vector<uint8_t> withZeros(size_t count) const {
        std::vector<uint8_t> longer = bytes_;
        longer.resize(bytes_.size() + count, 0);
        return longer;
    }

    const std::vector<uint8_t>& bytes() const { return bytes_; }

private:
    std::vector<uint8_t> bytes_;
};
