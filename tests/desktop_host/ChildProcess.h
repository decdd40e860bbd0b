#pragma once

#include <chrono>
#include <map>
#include <string>
#include <sys/types.h>
#include <vector>

// A program run by a test: its standard output and error merged, read with deadlines, and
// killed if it outlives the test.
class ChildProcess {
public:
    // Variables set for the child; an empty value removes the variable.
    using Env = std::map<std::string, std::string>;
    struct Result {
        int exitCode = -1; // -1 when it was killed or did not exit by the deadline
        std::string output;
    };

    // Runs to the end (or the deadline, then it is killed).
    static Result run(const std::vector<std::string>& argv, const Env& env, std::chrono::milliseconds timeout);

    ChildProcess() = default;
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    bool start(const std::vector<std::string>& argv, const Env& env);
    // Reads until the output holds `text`; false at the deadline or when the output ends.
    bool waitForOutput(const std::string& text, std::chrono::milliseconds timeout);
    // Sends a signal and waits for the exit; the exit code, or -1 (killed at the deadline).
    int stop(int signal, std::chrono::milliseconds timeout);
    const std::string& output() const { return m_output; }

private:
    // Reads what is there within the time; false when the output has ended.
    bool readSome(std::chrono::milliseconds timeout);
    int wait(std::chrono::milliseconds timeout);

    pid_t m_pid = -1;
    int m_fd = -1;
    std::string m_output;
};
