// Loads a device plug-in by path and constructs its object through the exported factory.
#pragma once

#include <string>

class DevicePlugin;

class LoadedPlugin {
public:
    // Loads the library; on failure ok() is false and error() says why.
    explicit LoadedPlugin(const std::string& path);
    ~LoadedPlugin(); // deletes the object (through the interface), then unloads the library
    LoadedPlugin(const LoadedPlugin&) = delete;
    LoadedPlugin& operator=(const LoadedPlugin&) = delete;

    bool ok() const { return m_plugin != nullptr; }
    const std::string& error() const { return m_error; }
    const std::string& className() const { return m_className; }
    DevicePlugin& plugin() { return *m_plugin; }

private:
    void* m_library = nullptr;
    DevicePlugin* m_plugin = nullptr;
    std::string m_className;
    std::string m_error;
};

// The file name of a plug-in on this system: "freshdev" gives libfreshdev.so or freshdev.dll.
std::string pluginFileName(const std::string& name);

// The folder of the running program, where the plug-ins are built beside it.
std::string programDirectory();
