// 4:2:0 chroma from the 4:2:2 and 4:4:4 chroma of JPEG pictures. Each 4:2:0 sample is the mean,
// rounded half up, of the samples it covers: two rows of 4:2:2, two rows by two columns of 4:4:4.
// Where an odd picture has no last row or column to pair with, the edge sample pairs with itself.
// For even sizes this is bit for bit what libswscale's area filter gives; the loops are plain so
// that the compiler vectorises them.
#pragma once

#include <cstdint>

// One 8-bit plane: `width` samples in each of `height` rows, `stride` bytes apart.
struct ChromaPlane {
    const uint8_t* data;
    int stride;
    int width;
    int height;
};

// 4:2:2 to 4:2:0: (height + 1) / 2 rows of `width` samples into `out`, rows `outStride` apart.
void halveRows(const ChromaPlane& in, uint8_t* out, int outStride);

// 4:4:4 to 4:2:0: (height + 1) / 2 rows of (width + 1) / 2 samples.
void halveRowsAndColumns(const ChromaPlane& in, uint8_t* out, int outStride);
