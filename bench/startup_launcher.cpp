// Start-up benchmark: starts each child program many times and summarises its start-up figures.
//
// Usage: startup_launcher RUNS PROGRAM...
// Each PROGRAM prints one "STARTUP ..." line (see StartupReport.h); the launcher passes it the
// CLOCK_MONOTONIC time taken right before the process was created, so the figure covers the whole
// process: exec, dynamic loading, static initialisation, Qt's start and the first paint.
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "bench/BenchClock.h"
#include "bench/Stats.h"

extern char** environ;

namespace {

using orvane::bench::NowNs;

// The value of "name=" in a STARTUP line, or a negative number.
double Field(const std::string& line, const std::string& name) {
    const auto at = line.find(" " + name + "=");
    return at == std::string::npos ? -1.0 : std::atof(line.c_str() + at + name.size() + 2);
}

// Runs program once; its STARTUP line, or empty on a failure.
std::string RunOnce(const std::string& program) {
    int out[2];
    if (pipe(out) != 0) return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);

    std::vector<std::string> env;
    for (char** e = environ; *e; ++e)
        if (std::string(*e).rfind("ORVANE_BENCH_SPAWN_NS=", 0) != 0) env.emplace_back(*e);
    env.emplace_back();  // the spawn time, filled in last
    std::vector<char*> envp;
    char* argv[] = {const_cast<char*>(program.c_str()), nullptr};

    pid_t pid = 0;
    env.back() = "ORVANE_BENCH_SPAWN_NS=" + std::to_string(NowNs());
    for (auto& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    const int error = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, envp.data());
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    if (error != 0) {
        close(out[0]);
        std::fprintf(stderr, "cannot start %s\n", program.c_str());
        return {};
    }
    std::string output;
    char buffer[4096];
    for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;)
        output.append(buffer, static_cast<std::size_t>(n));
    close(out[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    const auto at = output.find("STARTUP ");
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || at == std::string::npos) {
        std::fprintf(stderr, "%s failed (status %d): %s\n", program.c_str(), status, output.c_str());
        return {};
    }
    return output.substr(at, output.find('\n', at) - at);
}

std::string BaseName(const std::string& path) {
    return path.substr(path.rfind('/') + 1);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s RUNS PROGRAM...\n", argv[0]);
        return 2;
    }
    const int runs = std::atoi(argv[1]);
    const std::vector<std::string> programs(argv + 2, argv + argc);
    // One start of each first, not counted: it fills the file-system cache and fontconfig's caches.
    for (const auto& program : programs) RunOnce(program);

    std::map<std::string, std::map<std::string, std::vector<double>>> samples;
    const char* fields[] = {"paint_ms", "exposed_paint_ms", "expose_ms", "window_painted_ms"};
    int failures = 0;
    // Interleaved, so that a disturbance of the machine falls on every program alike.
    for (int i = 0; i < runs; ++i) {
        for (const auto& program : programs) {
            const std::string line = RunOnce(program);
            if (line.empty()) {
                ++failures;
                continue;
            }
            for (const char* field : fields) {
                const double value = Field(line, field);
                if (value >= 0) samples[BaseName(program)][field].push_back(value);
            }
        }
    }
    for (const auto& program : programs) {
        for (const char* field : fields) {
            const std::string key = "startup." + BaseName(program) + "." + field;
            std::printf("%s\n", orvane::bench::ResultLine(
                                    key, orvane::bench::Summarize(samples[BaseName(program)][field]))
                                    .c_str());
        }
    }
    return failures == 0 ? 0 : 1;
}
