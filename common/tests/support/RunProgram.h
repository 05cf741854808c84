#pragma once
#include <spawn.h>
#include <sys/wait.h>
#include <fcntl.h>

#include <filesystem>
#include <string>
#include <vector>

#include "common/tests/support/FileText.h"

extern char** environ;

namespace pc::testing {

// How a program run ended: its exit code (-1 when it could not be started
// or did not exit) and what it wrote.
struct ProgramRun {
  int exitCode = -1;
  std::string out;
  std::string err;
};

// Runs the program args[0], found on PATH, with the other arguments as they
// are (no shell in between), its output and errors caught in files of
// `scratch`, and waits for it.
inline ProgramRun runProgram(const std::vector<std::string>& args,
                             const std::filesystem::path& scratch) {
  const std::filesystem::path outFile = scratch / "program.out";
  const std::filesystem::path errFile = scratch / "program.err";
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  posix_spawn_file_actions_addopen(&actions, 2, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  std::vector<char*> argv;
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);

  ProgramRun run;
  pid_t pid = 0;
  const int spawned = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) return run;
  int status = 0;
  if (waitpid(pid, &status, 0) == pid && WIFEXITED(status)) run.exitCode = WEXITSTATUS(status);
  run.out = fileText(outFile);
  run.err = fileText(errFile);
  return run;
}

}  // namespace pc::testing
