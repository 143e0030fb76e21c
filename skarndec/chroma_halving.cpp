#include "skarndec/chroma_halving.h"

#include <cstddef>

namespace {

// The rows that pair for output row `row`: the last row of an odd plane pairs with itself.
const uint8_t* secondRow(const ChromaPlane& in, int row) {
    const int below = 2 * row + 1 < in.height ? 2 * row + 1 : 2 * row;
    return in.data + ptrdiff_t(below) * in.stride;
}

void meanOfPairs(const uint8_t* __restrict top, const uint8_t* __restrict bottom,
                 uint8_t* __restrict out, int count) {
    for (int x = 0; x < count; ++x) {
        out[x] = uint8_t((top[x] + bottom[x] + 1) >> 1);
    }
}

void meanOfSquares(const uint8_t* __restrict top, const uint8_t* __restrict bottom,
                   uint8_t* __restrict out, int count) {
    for (int x = 0; x < count; ++x) {
        out[x] =
            uint8_t((top[2 * x] + top[2 * x + 1] + bottom[2 * x] + bottom[2 * x + 1] + 2) >> 2);
    }
}

} // namespace

void halveRows(const ChromaPlane& in, uint8_t* out, int outStride) {
    for (int row = 0; 2 * row < in.height; ++row) {
        meanOfPairs(in.data + ptrdiff_t(2 * row) * in.stride, secondRow(in, row),
                    out + ptrdiff_t(row) * outStride, in.width);
    }
}

void halveRowsAndColumns(const ChromaPlane& in, uint8_t* out, int outStride) {
    const int pairs = in.width / 2;
    for (int row = 0; 2 * row < in.height; ++row) {
        const uint8_t* top = in.data + ptrdiff_t(2 * row) * in.stride;
        const uint8_t* bottom = secondRow(in, row);
        uint8_t* to = out + ptrdiff_t(row) * outStride;
        meanOfSquares(top, bottom, to, pairs);
        if (in.width % 2 != 0) { // the last column pairs with itself
            meanOfPairs(top + in.width - 1, bottom + in.width - 1, to + pairs, 1);
        }
    }
}
