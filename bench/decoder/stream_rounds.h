// A stream file cut into one packet per picture, and one round of the decoder library over it:
// a fresh instance takes every packet through Decoder_Decframe and is torn down. The rate and the
// wall benchmarks measure the same round.
#pragma once

#include "tools/es_split.h"

#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

struct StreamFile {
    std::string name; // the file's name without its folder and extension
    skarndec_tools::Codec codec;
    std::vector<uint8_t> bytes;
    std::vector<skarndec_tools::Span> packets;
};

// False when the file cannot be read or its extension names no codec.
bool readStreamFile(const std::string& path, StreamFile* stream);

// One round; adds each delivered picture to *pictures as it arrives, so another thread may
// watch the count. Returns the pictures of the round.
long decodeRound(const StreamFile& stream, std::atomic<long>* pictures);
