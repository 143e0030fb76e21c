#include "skarn/ptz_codes.h"

// {host, start, stop}; host commands not listed (0, 5 to 8, 18 to 23, 26 to 34, above 40) reach
// no core call.
// clang-format off
const PtzCommandRow kSkarnPtzCommands[] = {
    // paired: the stop code is ten times the start code
    {1, 3, 30},
    {2, 4, 40},
    {3, 1, 10},
    {4, 2, 20},
    {9, 17, 170},
    {10, 18, 180},
    {11, 15, 150},
    {12, 16, 160},
    {13, 6, 60},
    {14, 5, 50},
    // single: one code whatever the stop flag
    {15, 8, 8},
    {16, 9, 9},
    {17, 39, 39},
    {24, 7, 7},
    {25, 70, 70},
    {35, 0, 0},
    {36, 21, 21},
    {37, 22, 22},
    {38, 23, 23},
    {39, 24, 24},
    {40, 25, 25},
};
// clang-format on
const size_t kSkarnPtzCommandCount = sizeof(kSkarnPtzCommands) / sizeof(kSkarnPtzCommands[0]);

int corePtzCommand(uint32_t host, int stopFlag) {
    for (const PtzCommandRow& row : kSkarnPtzCommands) {
        if (row.host == host) {
            return stopFlag == 0 ? row.start : row.stop;
        }
    }
    return -1;
}
