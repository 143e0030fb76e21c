#include "host/conformance/child_process.h"

#include <cstdio>

#if defined(_WIN32)
#include <windows.h>
#else
#include <cerrno>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace {

// Splits what arrives into lines; a last line without its end is handed on too.
class LineSplitter {
public:
    explicit LineSplitter(const std::function<void(const std::string&)>& line) : m_line(line) {}
    void add(const char* bytes, size_t size) {
        for (size_t i = 0; i < size; ++i) {
            if (bytes[i] == '\n') {
                flush();
            } else if (bytes[i] != '\r') {
                m_pending += bytes[i];
            }
        }
    }
    void finish() {
        if (!m_pending.empty()) {
            flush();
        }
    }

private:
    void flush() {
        m_line(m_pending);
        m_pending.clear();
    }
    const std::function<void(const std::string&)>& m_line;
    std::string m_pending;
};

#if defined(_WIN32)
// Each argument quoted, as the child's C runtime splits them; paths hold no quotes.
std::string commandLine(const std::string& program, const std::vector<std::string>& arguments) {
    std::string line = "\"" + program + "\"";
    for (const std::string& argument : arguments) {
        line += " \"" + argument + "\"";
    }
    return line;
}
#endif

} // namespace

#if defined(_WIN32)
std::string exitText(int status) {
    const unsigned long code = static_cast<unsigned long>(status);
    if (code >= 0xC0000000ul) {
        char text[32];
        std::snprintf(text, sizeof(text), "exception 0x%08lX", code);
        return text;
    }
    return "status " + std::to_string(status);
}

int runChild(const std::string& program, const std::vector<std::string>& arguments,
             const std::function<void(const std::string&)>& line) {
    SECURITY_ATTRIBUTES inherit = {sizeof(inherit), nullptr, TRUE};
    HANDLE readEnd = nullptr;
    HANDLE writeEnd = nullptr;
    if (!CreatePipe(&readEnd, &writeEnd, &inherit, 0)) {
        return -1;
    }
    SetHandleInformation(readEnd, HANDLE_FLAG_INHERIT, 0);
    STARTUPINFOA startup = {};
    startup.cb = sizeof(startup);
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
    startup.hStdOutput = writeEnd;
    startup.hStdError = GetStdHandle(STD_ERROR_HANDLE);
    PROCESS_INFORMATION process = {};
    std::string command = commandLine(program, arguments);
    const BOOL started = CreateProcessA(program.c_str(), &command[0], nullptr, nullptr, TRUE, 0,
                                        nullptr, nullptr, &startup, &process);
    CloseHandle(writeEnd);
    if (!started) {
        CloseHandle(readEnd);
        return -1;
    }
    LineSplitter lines(line);
    char buffer[4096];
    DWORD got = 0;
    while (ReadFile(readEnd, buffer, sizeof(buffer), &got, nullptr) && got > 0) {
        lines.add(buffer, got);
    }
    lines.finish();
    CloseHandle(readEnd);
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD status = 0;
    GetExitCodeProcess(process.hProcess, &status);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return static_cast<int>(status);
}

std::string programPath() {
    char path[MAX_PATH] = "";
    const DWORD length = GetModuleFileNameA(nullptr, path, sizeof(path));
    return length > 0 && length < sizeof(path) ? std::string(path, length) : std::string();
}
#else
std::string exitText(int status) {
    return status > 128 ? "signal " + std::to_string(status - 128)
                        : "status " + std::to_string(status);
}

int runChild(const std::string& program, const std::vector<std::string>& arguments,
             const std::function<void(const std::string&)>& line) {
    int ends[2];
    if (pipe(ends) != 0) {
        return -1;
    }
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const std::string& argument : arguments) {
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    argv.push_back(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        dup2(ends[1], STDOUT_FILENO);
        close(ends[0]);
        close(ends[1]);
        execv(program.c_str(), argv.data());
        _exit(127);
    }
    close(ends[1]);
    if (child < 0) {
        close(ends[0]);
        return -1;
    }
    LineSplitter lines(line);
    char buffer[4096];
    ssize_t got = 0;
    while ((got = read(ends[0], buffer, sizeof(buffer))) != 0) {
        if (got > 0) {
            lines.add(buffer, size_t(got));
        } else if (errno != EINTR) {
            break;
        }
    }
    lines.finish();
    close(ends[0]);
    int status = 0;
    while (waitpid(child, &status, 0) != child) {
        if (errno != EINTR) {
            return -1;
        }
    }
    return WIFSIGNALED(status) ? 128 + WTERMSIG(status) : WEXITSTATUS(status);
}

std::string programPath() {
    char path[4096] = "";
    const ssize_t length = readlink("/proc/self/exe", path, sizeof(path) - 1);
    return length > 0 ? std::string(path, size_t(length)) : std::string();
}
#endif
