#pragma once
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

extern char** environ;

namespace pc::testing {

// Runs a program with its arguments (never through a shell) and waits for
// it; its exit status.
inline int runProgram(const std::vector<std::string>& args) {
  std::vector<char*> argv;
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  pid_t pid = 0;
  if (posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return -1;
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// A self-signed certificate and key for 127.0.0.1, made in `folder`.
inline void makeSelfSignedCertificate(const std::filesystem::path& folder) {
  const int status = runProgram({"openssl", "req", "-x509", "-newkey", "rsa:2048", "-nodes",
                                 "-keyout", (folder / "key.pem").string(), "-out",
                                 (folder / "cert.pem").string(), "-days", "1", "-subj",
                                 "/CN=127.0.0.1", "-addext", "subjectAltName=IP:127.0.0.1"});
  if (status != 0) throw std::runtime_error("openssl could not make a certificate");
}

// The test web server (loopback_server.py) serving the files of `root` on
// 127.0.0.1, started for the scope of one object. With a folder holding
// cert.pem and key.pem it speaks HTTPS.
class LoopbackServer {
 public:
  explicit LoopbackServer(const std::filesystem::path& root,
                          const std::filesystem::path& tlsFolder = {}) {
    std::vector<std::string> args = {"python3", PC_LOOPBACK_SERVER, "--root", root.string()};
    if (!tlsFolder.empty()) {
      args.insert(args.end(), {"--cert", (tlsFolder / "cert.pem").string(), "--key",
                               (tlsFolder / "key.pem").string()});
      scheme_ = "https";
    }
    int out[2];
    if (pipe(out) != 0) throw std::runtime_error("pipe failed");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    const int spawned = posix_spawnp(&pid_, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    if (spawned != 0) {
      close(out[0]);
      throw std::runtime_error("cannot start python3");
    }
    FILE* in = fdopen(out[0], "r");
    char line[32] = "";
    const bool got = std::fgets(line, sizeof line, in) != nullptr;
    std::fclose(in);
    port_ = got ? std::atoi(line) : 0;
    if (port_ <= 0) {
      stop();
      throw std::runtime_error("the loopback server did not start");
    }
  }
  ~LoopbackServer() { stop(); }
  LoopbackServer(const LoopbackServer&) = delete;
  LoopbackServer& operator=(const LoopbackServer&) = delete;

  int port() const { return port_; }
  // The address of a path on this server ("/files/PENDATA.MDB").
  std::string url(const std::string& path) const {
    return scheme_ + "://127.0.0.1:" + std::to_string(port_) + path;
  }

 private:
  void stop() {
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    int status = 0;
    waitpid(pid_, &status, 0);
    pid_ = 0;
  }

  pid_t pid_ = 0;
  int port_ = 0;
  std::string scheme_ = "http";
};

}  // namespace pc::testing
