// A contact sheet of a stream: thumbnails of its pictures in a grid, scaled with libswscale and
// written as one PNG with libavcodec's PNG encoder.
#pragma once

#include "skarndec/skarndec.h"
#include "tools/es_split.h"

#include <cstdint>
#include <string>
#include <vector>

struct SwsContext;

namespace skarndec_tools {

// Where the thumbnails go: `columns` by `rows` cells of cellWidth x cellHeight, a gap of
// kSheetGap pixels around each; width and height are the whole sheet's.
struct SheetLayout {
    int columns = 0;
    int rows = 0;
    int cellWidth = 0;
    int cellHeight = 0;
    int width = 0;
    int height = 0;
};

constexpr int kSheetColumns = 4;
constexpr int kSheetMostThumbnails = 16;
constexpr int kSheetThumbnailWidth = 160;
constexpr int kSheetGap = 4;

// The grid for `thumbnails` thumbnails of pictures of width x height: a thumbnail is
// kSheetThumbnailWidth wide (or the picture's width, when narrower) and as high as the
// picture's shape makes it, rounded to an even number.
SheetLayout sheetLayout(int thumbnails, int width, int height);

class ContactSheet {
public:
    explicit ContactSheet(Codec codec);
    ~ContactSheet();
    ContactSheet(const ContactSheet&) = delete;
    ContactSheet& operator=(const ContactSheet&) = delete;

    // Keeps evenly spaced pictures, at most kSheetMostThumbnails: every picture until there
    // are more, then every second of them, and so on.
    void picture(const DecoderPicture& p);

    int pictures() const { return count_; }
    int thumbnails() const { return int(thumbnails_.size()); }
    // The grid of the thumbnails kept so far.
    SheetLayout layout() const;
    // The first failure (a picture libswscale could not scale), or empty.
    const std::string& error() const { return error_; }

    // Encodes the sheet as PNG into `path`; empty, or the reason it failed (no PNG encoder in
    // this build's libavcodec, a file that cannot be written).
    std::string writePng(const std::string& path) const;

private:
    Codec codec_;
    SwsContext* scaler_ = nullptr;
    int count_ = 0;
    int step_ = 1;
    int width_ = 0; // of the first picture, which sets the thumbnails' size
    int height_ = 0;
    std::vector<std::vector<uint8_t>> thumbnails_; // RGB24, one cell each
    std::string error_;
};

} // namespace skarndec_tools
