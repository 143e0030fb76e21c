// Recording and log search: six date values go to the library, results come back into the
// host's records, and the host's seventh date value is never sent or written.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "contract/vendor/tav_net_sdk.h"
#include "freshdev/quorvin_new_dev.h"
#include "tests/freshdev/library_control.h"
#include "tests/freshdev/simulated_recorder.h"
#include "tests/support/test_bytes.h"

namespace {

// Drives recording and log search with the library scripted by function name, then compares
// records byte by byte. The host's date has seven words and the library's six, so the tests plant
// odd values in the seventh and expect them to stay put. SetUp clears the network library's record
// after the plugin member is built. The last test scripts nothing and walks the real order of
// calls against the simulated recorder: log in, start a search, fetch files until none comes,
// close.
QUORVIN_KVR_NET_DATE_TIME hostTime(uint32_t year, uint32_t extra) {
    return {year, 3, 1, 8, 30, 15, extra};
}

// The 18 characters are copied without a NUL; the memset before them supplies it, and also clears
// the rest of the record for the comparisons.
TAV_NET_FILE libraryFile() {
    TAV_NET_FILE file;
    std::memset(&file, 0, sizeof(file));
    std::memcpy(file.szFileName, "ch01_20240301_0800", 18);
    file.dwValue32 = 0xA1B2C3D4;
    file.struStartTime = {2024, 3, 1, 8, 0, 0};
    file.struStopTime = {2024, 3, 1, 8, 59, 59};
    return file;
}

class FreshdevSearch : public ::testing::Test {
protected:
    void SetUp() override { kTavNet.reset(); }

    // Runs one next-file call with the library scripted to answer `result` with `file`.
    int nextFile(long long result, const TAV_NET_FILE& file, QUORVIN_KVR_NET_FILE* host) {
        TavNetSdkCtl_SetResult("KvrNetFindNextFile", result);
        // Output goes to argument 1, the file record. It is scripted even for result 0, so the
        // plug-in then has a file at hand that it must not pass on.
        TavNetSdkCtl_SetOutBytes("KvrNetFindNextFile", 1, &file, sizeof(file));
        return plugin.Quorvin_KvrNetFindNextFile(5, host);
    }

    CQuorvinNewDev plugin;
};

} // namespace

TEST_F(FreshdevSearch, SearchStartsSendSixDateValuesAndLeaveTheHostDates) {
    // Seventh values of 99 and 0xFFFFFFFF would be easy to spot if they were sent.
    QUORVIN_KVR_NET_DATE_TIME start = hostTime(2024, 99);
    QUORVIN_KVR_NET_DATE_TIME end = hostTime(2025, 0xFFFFFFFF);
    const Bytes startBefore = bytesOf(start);
    const Bytes endBefore = bytesOf(end);
    TavNetSdkCtl_SetResult("KvrNetFindFile", 31);
    TavNetSdkCtl_SetResult("KvrNetFindLog", 32);

    EXPECT_EQ(plugin.Quorvin_KvrNetFindFile(1, 2, 3, 4, &start, &end), 31);
    EXPECT_EQ(plugin.Quorvin_KvrNetFindLog(1, 6, &start, &end), 32);
    // Both functions record their dates under the same two labels, so one loop checks both.
    for (const char* function : {"KvrNetFindFile", "KvrNetFindLog"}) {
        const int call = TavNetSdkCtl_FindLastCall(function);
        ASSERT_GE(call, 0) << function;
        TAV_NET_DATE_TIME sentStart;
        TAV_NET_DATE_TIME sentEnd;
        // Six 4-byte values make 24; a seventh would make the length 28.
        ASSERT_EQ(TavNetSdkCtl_CallRecord(call, "start", &sentStart, sizeof(sentStart)), 24);
        ASSERT_EQ(TavNetSdkCtl_CallRecord(call, "end", &sentEnd, sizeof(sentEnd)), 24);
        EXPECT_EQ(bytesOf(sentStart), Bytes(startBefore.begin(), startBefore.begin() + 24));
        EXPECT_EQ(bytesOf(sentEnd), Bytes(endBefore.begin(), endBefore.begin() + 24));
    }
    const int fileCall = TavNetSdkCtl_FindLastCall("KvrNetFindFile");
    // 2, 3 and 4 differ, so swapped arguments would show.
    EXPECT_EQ(TavNetSdkCtl_CallArg(fileCall, 1), 2);
    EXPECT_EQ(TavNetSdkCtl_CallArg(fileCall, 2), 3);
    EXPECT_EQ(TavNetSdkCtl_CallArg(fileCall, 3), 4);
    EXPECT_EQ(TavNetSdkCtl_CallArg(TavNetSdkCtl_FindLastCall("KvrNetFindLog"), 1), 6);
    EXPECT_EQ(bytesOf(start), startBefore);
    EXPECT_EQ(bytesOf(end), endBefore);
}

TEST_F(FreshdevSearch, NextFileFillsTheHostRecordOnlyWhenAFileCame) {
    QUORVIN_KVR_NET_FILE host;
    std::memset(&host, 0x5C, sizeof(host));
    const Bytes before = bytesOf(host);

    // The library offers a file but answers 0, and every host byte must keep its 0x5C.
    EXPECT_EQ(nextFile(0, libraryFile(), &host), 0);
    EXPECT_EQ(bytesOf(host), before);

    // The library's 5 reaches the host as 1, the value a host loop can test for.
    EXPECT_EQ(nextFile(5, libraryFile(), &host), 1);
    EXPECT_STREQ(host.szFileName, "ch01_20240301_0800");
    EXPECT_EQ(host.szFileName[31], 0); // the rest of the name field is cleared
    EXPECT_EQ(host.dwValue32, 0xA1B2C3D4u);
    EXPECT_EQ(host.struStartTime.dwMinute, 0u);
    EXPECT_EQ(host.struStopTime.dwMinute, 59u);
    EXPECT_EQ(host.struStopTime.dwSecond, 59u);
    // The seventh values are the host's own.
    EXPECT_EQ(host.struStartTime.dwExtra, 0x5C5C5C5Cu);
    EXPECT_EQ(host.struStopTime.dwExtra, 0x5C5C5C5Cu);
}

TEST_F(FreshdevSearch, AFullLengthNameArrivesWithoutTerminator) {
    TAV_NET_FILE file = libraryFile();
    // Fills all 32 bytes of the name, leaving no NUL in the field.
    std::memcpy(file.szFileName, "0123456789012345678901234567890123456789", 32); // of 40
    QUORVIN_KVR_NET_FILE host;
    std::memset(&host, 0, sizeof(host));
    ASSERT_EQ(nextFile(1, file, &host), 1);
    // The length is given because reading up to a NUL would run on into the next field.
    EXPECT_EQ(std::string(host.szFileName, 32), "01234567890123456789012345678901");
}

TEST_F(FreshdevSearch, NextLogWritesTheHostRecordWhateverTheResult) {
    QUORVIN_KVR_NET_LOG host;
    std::memset(&host, 0x77, sizeof(host));
    TavNetSdkCtl_SetResult("KvrNetFindNextLog", 0);
    // Unlike the next-file call, a result of 0 still overwrites the record: everything becomes
    // zero except the seventh date word.
    EXPECT_EQ(plugin.Quorvin_KvrNetFindNextLog(3, &host), 0);
    QUORVIN_KVR_NET_LOG cleared;
    std::memset(&cleared, 0, sizeof(cleared));
    cleared.struTime.dwExtra = 0x77777777;
    EXPECT_EQ(bytesOf(host), bytesOf(cleared));

    TAV_NET_LOG entry;
    std::memset(&entry, 0, sizeof(entry));
    entry.wMajorType = 2;
    entry.wMinorType = 0x2011;
    entry.dwValue4 = 9;
    entry.struTime = {2024, 3, 1, 8, 15, 0};
    std::memcpy(entry.szText, "motion on channel 1", 19);
    TavNetSdkCtl_SetResult("KvrNetFindNextLog", 6);
    TavNetSdkCtl_SetOutBytes("KvrNetFindNextLog", 1, &entry, sizeof(entry));
    // The library's 6 comes back unchanged here, whereas the next-file call turns its result into
    // 1.
    EXPECT_EQ(plugin.Quorvin_KvrNetFindNextLog(3, &host), 6);
    EXPECT_EQ(TavNetSdkCtl_CallArg(TavNetSdkCtl_FindLastCall("KvrNetFindNextLog"), 0), 3);
    EXPECT_EQ(host.wMajorType, 2);
    EXPECT_EQ(host.wMinorType, 0x2011);
    // The value moves: dwValue4 of the library's record arrives in the host's dwValue32.
    EXPECT_EQ(host.dwValue32, 9u);
    EXPECT_EQ(host.struTime.dwMinute, 15u);
    // Still the fill from the start of the test, so neither call wrote this word.
    EXPECT_EQ(host.struTime.dwExtra, 0x77777777u);
    EXPECT_STREQ(host.szText, "motion on channel 1");
}

TEST_F(FreshdevSearch, TheSimulatedRecorderListsItsRecordings) {
    const long login = loginToSimulatedRecorder(plugin);
    // Stops here if the login was refused, since the search needs a valid handle.
    ASSERT_GT(login, 0);
    QUORVIN_KVR_NET_DATE_TIME start = {2024, 3, 1, 0, 0, 0, 0};
    QUORVIN_KVR_NET_DATE_TIME end = {2024, 3, 1, 23, 59, 59, 0};
    const long find = plugin.Quorvin_KvrNetFindFile(login, 1, 0, 0, &start, &end);
    ASSERT_GT(find, 0);
    QUORVIN_KVR_NET_FILE file;
    int found = 0;
    // The limit of 100 ends the loop even if the library never reports the end of its list.
    while (plugin.Quorvin_KvrNetFindNextFile(find, &file) == 1 && found < 100) {
        ++found;
    }
    EXPECT_GT(found, 0);
    // The search handle stays open until the host closes it, so this comes after the last fetch.
    plugin.Quorvin_KvrNetFindFileClose(find);
}
