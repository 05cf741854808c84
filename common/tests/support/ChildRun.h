#pragma once
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <thread>

namespace pc::testing {

// Runs `action` in a child process and tells how the child ended, in
// words a failed expectation shows: "exited 0", "killed by signal 11", or
// "still running after 20 s" (the child is then killed). A test that
// must show a crash or a wait without end runs the code at fault here, so
// the test program itself neither dies nor hangs. The action's return
// value is the exit code; an exception it lets out exits 99.
inline std::string howChildEnded(const std::function<int()>& action,
                                 std::chrono::seconds patience = std::chrono::seconds(20)) {
  std::fflush(nullptr);
  const pid_t child = ::fork();
  if (child < 0) return "not started";
  if (child == 0) {
    int code = 99;
    try {
      code = action();
    } catch (...) {
    }
    std::fflush(nullptr);
    ::_exit(code);
  }
  int status = 0;
  const auto deadline = std::chrono::steady_clock::now() + patience;
  for (;;) {
    const pid_t done = ::waitpid(child, &status, WNOHANG);
    if (done == child) break;
    if (done < 0) return "lost";
    if (std::chrono::steady_clock::now() >= deadline) {
      ::kill(child, SIGKILL);
      ::waitpid(child, &status, 0);
      return "still running after " + std::to_string(patience.count()) + " s";
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  if (WIFSIGNALED(status)) return "killed by signal " + std::to_string(WTERMSIG(status));
  return "exited " + std::to_string(WEXITSTATUS(status));
}

}  // namespace pc::testing
