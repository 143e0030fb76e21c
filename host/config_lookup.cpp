// Finding a command of the catalogue by its code or its constant's name.
#include "host/config_fields.h"
#include "host/number_text.h"

const ConfigCommand* findConfigCommand(const std::string& codeOrConstant) {
    size_t count = 0;
    const ConfigCommand* commands = configCommands(&count);
    unsigned long long code = 0;
    const bool byCode = parseUnsigned(codeOrConstant, &code);
    for (size_t i = 0; i < count; ++i) {
        if (byCode ? commands[i].code == code : codeOrConstant == commands[i].constant) {
            return &commands[i];
        }
    }
    return nullptr;
}

// Dividing a field's size by this gives its value count: a 12-byte U32 field has 12 / 4 = 3
// values.
size_t kindWidth(FieldKind kind) {
    switch (kind) {
    case FieldKind::U16:
        return 2;
    case FieldKind::U32:
        return 4;
    default:
        return 1;
    }
}
