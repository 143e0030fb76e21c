// The DDNS provider, DDNS property and NTP server tables the host offers in its settings.
#include <cstring>
#include <iterator>

#include "contract/engine/bounded_text.h"
#include "freshdev/quorvin_new_dev.h"

namespace {

// One row shape for all three sources; fillTable copies it into whichever SDK row type the member
// array has.
struct ProviderRow {
    int32_t value;
    const char* label;
};

// Rows 4 to 9 of the DDNS table stay cleared.
const ProviderRow kDdnsProviders[] = {
    {0, "None"},
    {1, "QVDNS"},
    {2, "KVRDNS"},
    {3, "HOSTKEEP"},
};

// Flag bits; 32 is not among them.
const ProviderRow kDdnsProperties[] = {
    {1, "DOMAIN CAN SUBMIT"}, {2, "DOMAIN CAN MODIFY"},   {4, "ACCOUNT CAN MODIFY"},
    {8, "DDNS KEEP ALIVE"},   {16, "POSTFIX CAN APPEND"}, {64, "CURRENT USED DDNS"},
};

const ProviderRow kNtpServers[] = {
    {0, "NTP NULL"},
    {1, "NTP NIST"},
    {2, "NTP ACCN"},
    {3, "NTP CUSTOM"},
};

template <typename Row, size_t Rows, size_t Count>
void fillTable(Row (&table)[Rows], const ProviderRow (&contents)[Count]) {
    static_assert(Count <= Rows, "more contents than rows");
    // Clearing first leaves unused rows at value 0 with an empty label, and makes a repeated fill
    // give the same bytes.
    std::memset(table, 0, sizeof(table));
    for (size_t i = 0; i < Count; ++i) {
        table[i].lValue = contents[i].value;
        copyBoundedText(table[i].szLabel, contents[i].label);
    }
}

} // namespace

// Refills the member arrays in place, so pointers from the getters stay valid but see rows cleared
// and rewritten.
void CQuorvinNewDev::InitDDNS() {
    fillTable(m_ddns, kDdnsProviders);
    fillTable(m_ddnsProperty, kDdnsProperties);
    fillTable(m_ntp, kNtpServers);
}

void CQuorvinNewDev::InitProperty() {
    InitDDNS();
}

const SDK_DDNS* CQuorvinNewDev::GetDDNS(long& count) {
    // The count is the array's capacity, not its filled rows: 10 here, although 4 are filled. A
    // cleared row has value 0, the same as "None", so only the empty label tells them apart.
    count = long(std::size(m_ddns));
    return m_ddns;
}

const SDK_DDNSPropety* CQuorvinNewDev::GetDDNSProperty(long& count) {
    count = long(std::size(m_ddnsProperty));
    return m_ddnsProperty;
}

const SDK_NTP* CQuorvinNewDev::GetNTP(long& count) {
    count = long(std::size(m_ntp));
    return m_ntp;
}
