// Finding a configuration command by its code or its constant's name, and a field by its name.
#include "host/config/config_fields.h"
#include "text/number_text.h"

const ConfigCommandLayout* findCommandLayout(const std::string& codeOrConstant) {
    size_t count = 0;
    const ConfigCommandLayout* commands = configCommands(&count);
    unsigned long long code = 0;
    if (parseUnsigned(codeOrConstant, &code)) {
        return code <= 0xFFFFFFFFull ? configCommand(static_cast<uint32_t>(code)) : nullptr;
    }
    for (size_t i = 0; i < count; ++i) {
        if (codeOrConstant == commands[i].constant) {
            return &commands[i];
        }
    }
    return nullptr;
}

const ConfigCommandLayout* configCommand(uint32_t code) {
    size_t count = 0;
    const ConfigCommandLayout* commands = configCommands(&count);
    for (size_t i = 0; i < count; ++i) {
        if (commands[i].code == code) {
            return &commands[i];
        }
    }
    return nullptr;
}

const RecordField* fieldNamed(const RecordLayout& layout, const std::string& name) {
    for (size_t i = 0; i < layout.fieldCount; ++i) {
        const RecordField& field = layout.fields[i];
        if (field.kind != FieldKind::Reserved && name == field.name) {
            return &field;
        }
    }
    return nullptr;
}
