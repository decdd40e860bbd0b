/*
 * Runs a program with fork and execv, its output and error sharing one pipe, and gathers what it
 * writes in m_output. start() sets m_pid and m_fd, the state the other methods work on: m_fd turns
 * -1 once the output ends, m_pid once the child is reaped. Waiting for text and waiting for the
 * exit both read through readSome(), so text read by either is kept.
 */
#include "ChildProcess.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

using Clock = std::chrono::steady_clock;

ChildProcess::~ChildProcess()
{
    if (m_pid > 0) {
        ::kill(m_pid, SIGKILL);
        ::waitpid(m_pid, nullptr, 0);
    }
    if (m_fd >= 0)
        ::close(m_fd);
}

bool ChildProcess::start(const std::vector<std::string>& argv, const Env& env)
{
    int fds[2];
    if (argv.empty() || ::pipe(fds) != 0)
        return false;
    std::vector<char*> args;
    for (const std::string& a : argv)
        args.push_back(const_cast<char*>(a.c_str()));
    // execv finds the end of the arguments by this null pointer.
    args.push_back(nullptr);
    m_pid = ::fork();
    if (m_pid == 0) {
        ::dup2(fds[1], 1);
        ::dup2(fds[1], 2);
        ::close(fds[0]);
        ::close(fds[1]);
        // Changed after the fork, so the test process keeps its own environment.
        for (const auto& e : env) {
            if (e.second.empty())
                ::unsetenv(e.first.c_str());
            else
                ::setenv(e.first.c_str(), e.second.c_str(), 1);
        }
        ::execv(args[0], args.data());
        ::_exit(127);
    }
    ::close(fds[1]);
    if (m_pid < 0) {
        ::close(fds[0]);
        return false;
    }
    // The parent's write end is closed by now; left open, it would keep read() from ever reporting
    // the end.
    m_fd = fds[0];
    // True means only that the fork worked: a program execv cannot run shows up later as exit code
    // 127.
    return true;
}

bool ChildProcess::readSome(std::chrono::milliseconds timeout)
{
    if (m_fd < 0)
        return false;
    pollfd p{m_fd, POLLIN, 0};
    const int ready = ::poll(&p, 1, static_cast<int>(timeout.count()));
    // A timeout or an interrupted poll is not the end of the output, so the caller may try again.
    if (ready <= 0)
        return ready == 0 || errno == EINTR;
    char buffer[4096];
    const ssize_t n = ::read(m_fd, buffer, sizeof buffer);
    if (n <= 0) {
        ::close(m_fd);
        m_fd = -1;
        return false;
    }
    m_output.append(buffer, static_cast<std::size_t>(n));
    return true;
}

bool ChildProcess::waitForOutput(const std::string& text, std::chrono::milliseconds timeout)
{
    const auto deadline = Clock::now() + timeout;
    while (m_output.find(text) == std::string::npos) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0 || !readSome(left))
            return m_output.find(text) != std::string::npos;
    }
    return true;
}

int ChildProcess::wait(std::chrono::milliseconds timeout)
{
    // One deadline covers both draining and reaping.
    const auto deadline = Clock::now() + timeout;
    // Drain the output while waiting, so the child never blocks on a full pipe.
    while (m_fd >= 0 && Clock::now() < deadline)
        readSome(std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()));
    int status = 0;
    while (m_pid > 0) {
        // Asked before the deadline is checked, so a child that has already exited still gives its
        // code when draining used up the time.
        const pid_t done = ::waitpid(m_pid, &status, WNOHANG);
        if (done == m_pid) {
            // Keeps the destructor and stop() from signalling a pid the system may have reused.
            m_pid = -1;
            return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        }
        if (Clock::now() >= deadline) {
            ::kill(m_pid, SIGKILL);
            ::waitpid(m_pid, nullptr, 0);
            m_pid = -1;
            return -1;
        }
        ::usleep(10000);
    }
    return -1;
}

int ChildProcess::stop(int signal, std::chrono::milliseconds timeout)
{
    if (m_pid > 0)
        ::kill(m_pid, signal);
    return wait(timeout);
}

ChildProcess::Result ChildProcess::run(const std::vector<std::string>& argv, const Env& env,
                                       std::chrono::milliseconds timeout)
{
    ChildProcess child;
    Result result;
    if (!child.start(argv, env))
        return result;
    result.exitCode = child.wait(timeout);
    result.output = child.output();
    return result;
}
