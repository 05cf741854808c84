#pragma once
#include <signal.h>
#include <spawn.h>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <poll.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

extern char** environ;

namespace pc::testing {

// A virtual X server (Xvfb) with a window manager (twm) that gives windows
// a title bar and borders, as a desktop does: for tests that must see where
// a real window lands. Nothing runs when Xvfb is not installed or does not
// start; without twm the server runs bare. Both end with the object.
class ScreenServer {
 public:
  // `screen` is Xvfb's width x height x depth of its one screen.
  explicit ScreenServer(const std::filesystem::path& scratch, const std::string& screen = "1280x1024x24") {
    int numberPipe[2];
    if (pipe(numberPipe) != 0) return;
    // Xvfb picks a free display and writes its number to the pipe once it listens.
    const std::string fd = std::to_string(numberPipe[1]);
    server_ = spawn({"Xvfb", "-displayfd", fd, "-screen", "0", screen, "-nolisten", "tcp"},
                    numberPipe[1]);
    close(numberPipe[1]);
    if (server_) display_ = readNumber(numberPipe[0]);
    close(numberPipe[0]);
    if (!display_) return;
    // Program-given positions are kept; fonts from the base set only.
    const auto config = scratch / "twmrc";
    std::ofstream(config) << "UsePPosition \"on\"\nRandomPlacement\nNoGrabServer\n"
                             "TitleFont \"fixed\"\nResizeFont \"fixed\"\nMenuFont \"fixed\"\n"
                             "IconFont \"fixed\"\nIconManagerFont \"fixed\"\n";
    manager_ = spawn({"twm", "-display", ":" + *display_, "-f", config.string()}, -1);
  }
  ~ScreenServer() {
    for (const std::optional<pid_t>& pid : {manager_, server_})
      if (pid) {
        kill(*pid, SIGTERM);
        waitpid(*pid, nullptr, 0);
      }
  }
  ScreenServer(const ScreenServer&) = delete;
  ScreenServer& operator=(const ScreenServer&) = delete;

  // ":N" of the running server; nothing when none started.
  std::optional<std::string> display() const {
    return display_ ? std::optional<std::string>(":" + *display_) : std::nullopt;
  }
  // True when a window manager runs on the server.
  bool managed() const { return manager_.has_value(); }

 private:
  // Starts a program found on PATH, its output dropped, keeping `keepFd` open.
  static std::optional<pid_t> spawn(const std::vector<std::string>& args, int keepFd) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    (void)keepFd;  // pipe ends are inherited: they are not close-on-exec
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    const int spawned = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) return std::nullopt;
    return pid;
  }

  // The display number Xvfb writes, waiting up to ten seconds; nothing when
  // it ends or never answers.
  static std::optional<std::string> readNumber(int fd) {
    std::string number;
    pollfd wait{fd, POLLIN, 0};
    while (poll(&wait, 1, 10000) > 0) {
      char c = 0;
      if (read(fd, &c, 1) != 1) break;
      if (c == '\n') return number.empty() ? std::nullopt : std::optional<std::string>(number);
      number += c;
    }
    return std::nullopt;
  }

  std::optional<pid_t> server_;       // the Xvfb process
  std::optional<std::string> display_;  // its display number
  std::optional<pid_t> manager_;      // the twm process, when it started
};

}  // namespace pc::testing
