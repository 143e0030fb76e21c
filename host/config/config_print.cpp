#include "host/config/config_print.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "text/byte_text.h"

namespace {

// Longer blocks show their first bytes and their length.
const size_t kBlockBytesShown = 16;
// A block printed whole takes a line per this many bytes.
const size_t kBlockLineBytes = 16;
// Longer one-dimensional arrays take a line per this many values.
const size_t kValuesPerLine = 16;

// Little-endian, as the host records are.
unsigned long valueAt(const uint8_t* bytes, size_t width) {
    unsigned long value = 0;
    for (size_t i = width; i > 0; --i) {
        value = (value << 8) | bytes[i - 1];
    }
    return value;
}

bool allZero(const uint8_t* bytes, size_t size) {
    for (size_t i = 0; i < size; ++i) {
        if (bytes[i] != 0) {
            return false;
        }
    }
    return true;
}

std::string scalarText(unsigned long value, size_t width) {
    std::string text = std::to_string(value);
    // A 32-bit value is often a set of bits or two halves: its hexadecimal shows them.
    if (width == 4 && value > 9) {
        char hex[16];
        std::snprintf(hex, sizeof(hex), " (0x%08x)", unsigned(value & 0xFFFFFFFFu));
        text += hex;
    }
    return text;
}

// The text up to its terminator, or the whole field when it fills it.
std::string quotedText(const uint8_t* bytes, size_t width) {
    size_t length = 0;
    while (length < width && bytes[length] != 0) {
        ++length;
    }
    return quotedBytes(bytes, length);
}

std::string blockText(const uint8_t* bytes, size_t size) {
    if (size > kBlockBytesShown && allZero(bytes, size)) {
        return "all zero (" + std::to_string(size) + " bytes)";
    }
    std::string text = hexBytes(bytes, std::min(size, kBlockBytesShown));
    if (size > kBlockBytesShown) {
        text += " ... (" + std::to_string(size) + " bytes)";
    }
    return text;
}

std::string valuesText(const uint8_t* bytes, size_t count, size_t width) {
    std::string text;
    for (size_t i = 0; i < count; ++i) {
        text += (i == 0 ? "" : " ") + std::to_string(valueAt(bytes + i * width, width));
    }
    return text;
}

// Flags as a row of 0 and 1 in groups of eight, index 0 first; other values as numbers.
std::string flagsText(const uint8_t* bytes, size_t count) {
    std::string text;
    for (size_t i = 0; i < count; ++i) {
        if (bytes[i] > 1) {
            return valuesText(bytes, count, 1);
        }
        text += (i > 0 && i % 8 == 0 ? " " : "") + std::string(1, bytes[i] != 0 ? '1' : '0');
    }
    return text;
}

// A value of `count` elements of the kind in `size` bytes.
std::string valueText(FieldKind kind, const uint8_t* bytes, size_t size, size_t count) {
    switch (kind) {
    case FieldKind::Text:
        return quotedText(bytes, size);
    case FieldKind::Block:
        return blockText(bytes, size);
    case FieldKind::Flags:
        return flagsText(bytes, size);
    default:
        return count == 1 ? scalarText(valueAt(bytes, size), size)
                          : valuesText(bytes, count, size / count);
    }
}

// Where the lines go, and the record as first read to mark changes against.
struct Output {
    std::string text;
    const uint8_t* record;
    const uint8_t* before;
};

// One line for `count` values of the kind at [offset, offset + size) of the record.
void addLine(Output& out, const std::string& name, FieldKind kind, size_t offset, size_t size,
             size_t count) {
    const std::string value = valueText(kind, out.record + offset, size, count);
    if (out.before != nullptr && std::memcmp(out.record + offset, out.before + offset, size) != 0) {
        out.text += "* " + name + " = " + value + " (was " +
                    valueText(kind, out.before + offset, size, count) + ")\n";
    } else {
        out.text += "  " + name + " = " + value + "\n";
    }
}

void addLayout(Output& out, const RecordLayout& layout, size_t base, const std::string& prefix);

std::string indexText(size_t first, size_t last) {
    return first == last ? "[" + std::to_string(first) + "]"
                         : "[" + std::to_string(first) + ".." + std::to_string(last) + "]";
}

bool sameAsBefore(const Output& out, size_t offset, size_t size) {
    return out.before == nullptr ||
           std::memcmp(out.record + offset, out.before + offset, size) == 0;
}

void addEntries(Output& out, const RecordField& field, size_t offset, const std::string& name) {
    const size_t entrySize = field.entry->size;
    const size_t count = field.size / entrySize;
    if (count == 1) {
        addLayout(out, *field.entry, offset, name + ".");
        return;
    }
    size_t zeroRun = 0;
    for (size_t k = 0; k <= count; ++k) {
        const size_t at = offset + k * entrySize;
        if (k < count && allZero(out.record + at, entrySize) && sameAsBefore(out, at, entrySize)) {
            ++zeroRun;
            continue;
        }
        if (zeroRun > 0) {
            out.text += "  " + name + indexText(k - zeroRun, k - 1) + " = all zero\n";
            zeroRun = 0;
        }
        if (k < count) {
            addLayout(out, *field.entry, at, name + "[" + std::to_string(k) + "].");
        }
    }
}

void addArray(Output& out, const RecordField& field, size_t offset, const std::string& name) {
    const size_t width = field.valueWidth;
    const size_t count = field.size / width;
    const size_t perLine = field.group != 0 ? field.group : kValuesPerLine;
    if (field.group == 0 && count <= kValuesPerLine) {
        addLine(out, name, field.kind, offset, field.size, count);
        return;
    }
    for (size_t first = 0; first < count; first += perLine) {
        const size_t values = count - first < perLine ? count - first : perLine;
        const std::string index = field.group != 0 ? "[" + std::to_string(first / perLine) + "]"
                                                   : indexText(first, first + values - 1);
        addLine(out, name + index, field.kind, offset + first * width, values * width, values);
    }
}

void addField(Output& out, const RecordField& field, size_t base, const std::string& prefix) {
    const size_t offset = base + field.offset;
    const std::string name = prefix + field.name;
    switch (field.kind) {
    case FieldKind::Reserved:
        return;
    case FieldKind::Entries:
        addEntries(out, field, offset, name);
        return;
    case FieldKind::Text:
    case FieldKind::Block:
    case FieldKind::Flags:
        addLine(out, name, field.kind, offset, field.size, 1);
        return;
    default:
        if (field.size == field.valueWidth) {
            addLine(out, name, field.kind, offset, field.size, 1);
        } else {
            addArray(out, field, offset, name);
        }
    }
}

void addLayout(Output& out, const RecordLayout& layout, size_t base, const std::string& prefix) {
    for (size_t i = 0; i < layout.fieldCount; ++i) {
        addField(out, layout.fields[i], base, prefix);
    }
}

} // namespace

std::string recordText(const RecordLayout& layout, const uint8_t* record, const uint8_t* before) {
    Output out{"", record, before};
    addLayout(out, layout, 0, "");
    return out.text;
}

std::string fieldValueText(const RecordField& field, const uint8_t* bytes) {
    if (field.kind == FieldKind::Entries || field.kind == FieldKind::Reserved) {
        return "";
    }
    return valueText(field.kind, bytes, field.size, field.size / field.valueWidth);
}

std::string hexBlockText(const uint8_t* bytes, size_t size) {
    std::string text;
    for (size_t line = 0; line < size; line += kBlockLineBytes) {
        char offset[32];
        std::snprintf(offset, sizeof(offset), "  %04zx ", line);
        text += offset;
        text += " " + hexBytes(bytes + line, std::min(size - line, kBlockLineBytes)) + "\n";
    }
    return text;
}
