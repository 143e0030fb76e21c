// Configuration of new-generation recorders: every command's library record byte for byte in
// both directions, checked against the expected tables, besides what both recorder plug-ins
// share.
#include <gtest/gtest.h>

#include <string>

#include "tests/freshdev/config_expected.h"
#include "tests/freshdev/recorder.h"
#include "tests/recorders/config_suite.h"

INSTANTIATE_TYPED_TEST_SUITE_P(Freshdev, RecorderConfig, FreshdevRecorder);

namespace {

using fresh_config::CommandRow;

struct Pattern {
    const char* name;
    Bytes (*make)(size_t, size_t);
};

const Pattern kPatterns[] = {{"distinct", distinctPattern}, {"small", smallPattern}};

class FreshdevConfig : public RecorderConfig<FreshdevRecorder> {
protected:
    CQuorvinNewDev plugin;
};

} // namespace

TEST_F(FreshdevConfig, ExpectedTablesStayInsideTheirRecords) {
    for (const CommandRow& row : fresh_config::commandRows()) {
        for (const fresh_config::Piece& piece : row.pieces) {
            EXPECT_LE(piece.host + piece.width, row.extent) << commandName(row.host);
            EXPECT_LE(piece.library + piece.width, row.librarySize) << commandName(row.host);
        }
    }
}

TEST_F(FreshdevConfig, EveryWriteSendsExactlyItsLibraryRecord) {
    for (const CommandRow& row : fresh_config::commandRows()) {
        for (const Pattern& pattern : kPatterns) {
            for (size_t length : {size_t(0), row.extent, row.extent + kSlack}) {
                SCOPED_TRACE(commandName(row.host) + ", " + pattern.name + " host record, length " +
                             std::to_string(length));
                kTavNet.reset();
                TavNetSdkCtl_SetResult("KvrNetSetConfig", 9);
                Bytes host = pattern.make(row.extent + kSlack, 0);
                const Bytes before = host;

                const int result = write(plugin, row.host, host, length);
                EXPECT_EQ(host, before) << "a write only reads the host record";
                if (!row.writes) {
                    EXPECT_EQ(result, 0) << "read only";
                    EXPECT_EQ(TavNetSdkCtl_CallCount(), 0);
                    continue;
                }
                EXPECT_EQ(result, 9);
                ASSERT_EQ(TavNetSdkCtl_CountCalls("KvrNetSetConfig"), 1);
                const int call = TavNetSdkCtl_FindLastCall("KvrNetSetConfig");
                EXPECT_EQ(TavNetSdkCtl_CallArg(call, 0), kLogin);
                EXPECT_EQ(TavNetSdkCtl_CallArg(call, 1), row.library);
                EXPECT_EQ(TavNetSdkCtl_CallArg(call, 2), kChannel);
                EXPECT_EQ(TavNetSdkCtl_CallArg(call, 4), long(row.librarySize));
                EXPECT_EQ(lastSetConfigRecord(row.librarySize),
                          fresh_config::expectedWrite(row, host));
            }
        }
    }
}

TEST_F(FreshdevConfig, EveryReadSetsExactlyItsHostFields) {
    for (const CommandRow& row : fresh_config::commandRows()) {
        for (const Pattern& pattern : kPatterns) {
            for (size_t length : {size_t(0), row.extent}) {
                SCOPED_TRACE(commandName(row.host) + ", " + pattern.name +
                             " library record, length " + std::to_string(length));
                kTavNet.reset();
                const Bytes library = pattern.make(row.librarySize, 0);
                libraryAnswers(library, 7);
                Bytes host = callerPattern(row.extent + kSlack);
                const Bytes before = host;
                unsigned long returned = kCallerCount;

                EXPECT_EQ(read(plugin, row.host, host, length, &returned), 7);
                ASSERT_EQ(TavNetSdkCtl_CountCalls("KvrNetGetConfig"), 1);
                const int call = TavNetSdkCtl_FindLastCall("KvrNetGetConfig");
                EXPECT_EQ(TavNetSdkCtl_CallArg(call, 0), kLogin);
                EXPECT_EQ(TavNetSdkCtl_CallArg(call, 1), row.library);
                EXPECT_EQ(TavNetSdkCtl_CallArg(call, 2), kChannel);
                EXPECT_EQ(TavNetSdkCtl_CallArg(call, 4), long(row.librarySize));
                EXPECT_EQ(TavNetSdkCtl_CallArg(call, 5), (long long)(uintptr_t)&returned);
                EXPECT_EQ(host, fresh_config::expectedRead(row, library, before));
                EXPECT_EQ(returned, kCallerCount) << "the plug-in never writes the count";
            }
        }
    }
}
