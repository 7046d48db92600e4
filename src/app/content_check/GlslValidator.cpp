/*
 * Checks one shader file in two stages, and the first failure is the one returned. The source
 * check comes first and costs no process; only a source that passes it is handed to the external
 * compiler as a child process. The child's exit code decides the result, and its captured text
 * serves only to word the error.
 */
#include "app/content_check/GlslValidator.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/data/ContentFolder.h"
#include "engine/render/ShaderCatalogue.h"

extern char** environ;

namespace {

struct Run {
    bool started = false;
    // Stays -1 unless the child exits by itself, so a child ended by a signal never counts as
    // success.
    int exitCode = -1;
    std::string output; // stdout and stderr together
};

// Runs the validator on one file, with no shell between: the path is one argument, whatever it holds.
Run RunValidator(const std::string& path) {
    Run run;
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0) return run;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDERR_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    std::string programName = GlslValidator::program;
    // argv takes mutable char pointers, so the program name and path are copied into strings that
    // outlive the spawn call.
    std::string file = path;
    std::array<char*, 3> argv{programName.data(), file.data(), nullptr};
    pid_t child = 0;
    run.started = posix_spawnp(&child, GlslValidator::program, &actions, nullptr, argv.data(), environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipeEnds[1]);
    if (run.started) {
        char buffer[4096];
        // Reads until end of file, which comes only because the parent's own write end is closed
        // by now. Reading comes before waitpid, since a child blocked on a full pipe would never
        // exit.
        for (ssize_t n; (n = ::read(pipeEnds[0], buffer, sizeof buffer)) != 0;) {
            if (n > 0) run.output.append(buffer, static_cast<std::size_t>(n));
            else if (errno != EINTR) break;
        }
        int status = 0;
        if (::waitpid(child, &status, 0) == child && WIFEXITED(status)) run.exitCode = WEXITSTATUS(status);
    }
    ::close(pipeEnds[0]);
    return run;
}

// "ERROR: 0:12: 'x' : undeclared identifier" -> "line 12: 'x' : undeclared identifier".
std::string FirstError(const std::string& output) {
    constexpr std::string_view marker = "ERROR: ";
    for (std::size_t at = output.find(marker); at != std::string::npos; at = output.find(marker, at + 1)) {
        const std::size_t end = output.find('\n', at);
        std::string line = output.substr(at + marker.size(), end == std::string::npos ? std::string::npos : end - at - marker.size());
        while (!line.empty() && (line.back() == ' ' || line.back() == '\r')) line.pop_back();
        // In "0:12: 'x' : undeclared identifier" the first two colons sit at 1 and 4, so the text
        // between them is 12. With fewer than two colons the line is returned as it stands.
        const std::size_t first = line.find(':');
        const std::size_t second = first == std::string::npos ? std::string::npos : line.find(':', first + 1);
        if (second == std::string::npos) return line;
        return "line " + line.substr(first + 1, second - first - 1) + ":" + line.substr(second + 1);
    }
    return "it does not compile";
}

} // namespace

engine::ContentLoadResult GlslValidator::Compile(std::string_view name) {
    if (engine::ContentLoadResult source = engine::ShaderCatalogue::CheckSource(name); !source) return source;
    const std::string path = engine::ContentFolder::PathOf(name).string();
    const auto fault = [name](std::string why) {
        return engine::ContentLoadResult::Failure(engine::ContentError{std::string(name), "", "", std::move(why)});
    };
    const Run run = RunValidator(path);
    // A spawn that fails only at exec, inside the child, can still report success and then exit
    // with 127, so both cases mean the program could not be run.
    if (!run.started || run.exitCode == 127)
        return fault(std::string("cannot be compiled: ") + program + " is not installed (glslang-tools; scripts/setup installs it)");
    if (run.exitCode != 0) return fault("does not compile: " + FirstError(run.output));
    return {};
}
