// The field tables of kvrhost against the record rows. The tables take each member's offset,
// size and element width from the declared record, so what can still go wrong is a kind that
// does not fit the member, a member left out, a table in the wrong order, or an extent that does
// not fit the command's record.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "contract/interface/config_records.h"
#include "host/config/config_fields.h"

namespace {

bool startsWith(const char* name, const char* prefix) {
    return std::strncmp(name, prefix, std::strlen(prefix)) == 0;
}

// The header's type prefix of a member name says which kinds it may have.
bool kindFitsName(const RecordField& field) {
    const char* name = field.name;
    switch (field.kind) {
    case FieldKind::Value:
        return field.valueWidth == 1   ? startsWith(name, "by")
               : field.valueWidth == 2 ? startsWith(name, "w")
                                       : field.valueWidth == 4 && startsWith(name, "dw");
    case FieldKind::Flags:
    case FieldKind::Block:
    case FieldKind::Reserved:
        return startsWith(name, "by") && field.valueWidth == 1;
    case FieldKind::Text:
        return startsWith(name, "sz") && field.valueWidth == 1;
    case FieldKind::Entries:
        return startsWith(name, "stru");
    }
    return false;
}

// The fields cover [0, end) one after another, with no gap and no overlap, and those past
// `extent` are reserved; entries likewise.
void expectTiles(const RecordLayout& layout, size_t end, size_t extent) {
    SCOPED_TRACE(layout.name);
    size_t next = 0;
    for (size_t i = 0; i < layout.fieldCount; ++i) {
        const RecordField& field = layout.fields[i];
        SCOPED_TRACE(field.name);
        EXPECT_EQ(field.offset, next) << "a gap or an overlap before the field";
        EXPECT_TRUE(kindFitsName(field));
        EXPECT_EQ(field.size % field.valueWidth, 0u);
        if (field.group != 0) {
            EXPECT_EQ(field.size / field.valueWidth % field.group, 0u);
        }
        if (field.offset + field.size > extent) {
            EXPECT_EQ(field.kind, FieldKind::Reserved) << "a field past the extent";
        }
        if (field.kind == FieldKind::Entries) {
            ASSERT_NE(field.entry, nullptr);
            EXPECT_EQ(field.valueWidth, field.entry->size);
            expectTiles(*field.entry, field.entry->size, field.entry->size);
        } else {
            EXPECT_EQ(field.entry, nullptr);
        }
        next = field.offset + field.size;
    }
    EXPECT_EQ(next, end) << "the fields do not reach the end";
}

TEST(ConfigFieldTables, EveryRecordIsCoveredInOrderAndReservedPastItsExtent) {
    size_t count = 0;
    const ConfigCommandLayout* commands = configCommands(&count);
    for (size_t i = 0; i < count; ++i) {
        const ConfigCommandLayout& command = commands[i];
        SCOPED_TRACE(command.constant);
        if (command.layout == nullptr) {
            EXPECT_EQ(command.code, KVR_NET_CFG_101B);
            continue;
        }
        EXPECT_LE(command.extent, command.layout->size);
        expectTiles(*command.layout, command.layout->size, command.extent);
    }
}

TEST(ConfigFieldTables, CommandsAreListedInCodeOrder) {
    size_t count = 0;
    const ConfigCommandLayout* commands = configCommands(&count);
    ASSERT_GT(count, 0u);
    for (size_t i = 1; i < count; ++i) {
        EXPECT_LT(commands[i - 1].code, commands[i].code) << commands[i].constant;
    }
    // Supported by neither plug-in, so not listed.
    EXPECT_EQ(findCommandLayout("0x1019"), nullptr);
    // Shared records: one layout for both commands.
    EXPECT_EQ(findCommandLayout("0x1002")->layout, findCommandLayout("0x1003")->layout);
    EXPECT_EQ(findCommandLayout("0x1011")->layout, findCommandLayout("0x1018")->layout);
    EXPECT_EQ(findCommandLayout("0x1015")->layout, findCommandLayout("0x1016")->layout);
}

TEST(ConfigFieldTables, CommandsAreFoundByCodeOrConstant) {
    const ConfigCommandLayout* network = findCommandLayout("KVR_NET_CFG_NETWORK");
    ASSERT_NE(network, nullptr);
    EXPECT_EQ(network->code, KVR_NET_CFG_NETWORK);
    EXPECT_EQ(findCommandLayout("0x1008"), network);
    EXPECT_EQ(findCommandLayout("4104"), network);
    EXPECT_EQ(findCommandLayout("0X1008"), network);
    for (const char* unknown : {"", "0x", "-4104", "4104x", "kvr_net_cfg_network", "0x101008"}) {
        EXPECT_EQ(findCommandLayout(unknown), nullptr) << unknown;
    }
}

} // namespace
