// Building the expected-bytes tables of the configuration tests: one entry's pieces repeated at a
// stride, and lists joined. A piece is any record with `host` and `library` offsets.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <vector>

// One entry's pieces repeated for `count` entries laid one after another.
template <typename Piece>
std::vector<Piece> entries(const std::vector<Piece>& entry, size_t count, size_t hostFirst,
                           size_t hostStride, size_t libraryFirst, size_t libraryStride) {
    std::vector<Piece> pieces;
    for (size_t k = 0; k < count; ++k) {
        for (Piece piece : entry) {
            piece.host += hostFirst + k * hostStride;
            piece.library += libraryFirst + k * libraryStride;
            pieces.push_back(piece);
        }
    }
    return pieces;
}

template <typename Piece> std::vector<Piece> join(std::initializer_list<std::vector<Piece>> parts) {
    std::vector<Piece> pieces;
    for (const std::vector<Piece>& part : parts) {
        pieces.insert(pieces.end(), part.begin(), part.end());
    }
    return pieces;
}
