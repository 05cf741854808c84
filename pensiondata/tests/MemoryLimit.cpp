/*
 * Runs an action in a forked child with a limited address space and turns its result into an exit
 * code, and reads this process's memory use from Linux's /proc. The limit is set in the child
 * alone, so the calling test process keeps its own.
 */
#include "MemoryLimit.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#define PC_TEST_UNDER_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
// Clang reports the sanitizer this way. The check has an #if of its own because a compiler without
// __has_feature could not parse it in the line above.
#define PC_TEST_UNDER_ASAN 1
#endif
#endif

namespace pc::pensiondata::testing {
namespace {

// The address space the process has mapped now, in bytes.
size_t mappedBytes() {
  unsigned long pages = 0;
  if (std::FILE* f = std::fopen("/proc/self/statm", "r")) {
    // The first number in statm is the total mapped size, counted in pages.
    if (std::fscanf(f, "%lu", &pages) != 1) pages = 0;
    std::fclose(f);
  }
  return pages * static_cast<size_t>(::sysconf(_SC_PAGESIZE));
}

// A size of /proc/self/status ("VmRSS", "VmHWM"), in bytes; 0 when unread.
size_t statusBytes(const char* field) {
  size_t bytes = 0;
  if (std::FILE* f = std::fopen("/proc/self/status", "r")) {
    char line[256];
    const size_t length = std::strlen(field);
    // Requiring the colon keeps a name from matching a longer one that starts the same.
    while (std::fgets(line, sizeof line, f))
      if (std::strncmp(line, field, length) == 0 && line[length] == ':') {
        bytes = std::strtoull(line + length + 1, nullptr, 10) * 1024;  // kB
        break;
      }
    std::fclose(f);
  }
  return bytes;
}

}  // namespace

size_t residentBytes() { return statusBytes("VmRSS"); }

size_t peakResidentBytes() { return statusBytes("VmHWM"); }

bool memoryLimitIsSkipped() {
#ifdef PC_TEST_UNDER_ASAN
  return true;
#else
  return false;
#endif
}

int exitCodeUnderMemoryLimit(size_t headroom, const std::function<int()>& action) {
  // Text still buffered at the fork would be copied into the child and written twice.
  std::fflush(nullptr);
  const pid_t child = ::fork();
  if (child < 0) return -1;
  if (child == 0) {
    if (!memoryLimitIsSkipped()) {
      const rlimit limit{mappedBytes() + headroom, mappedBytes() + headroom};
      if (::setrlimit(RLIMIT_AS, &limit) != 0) ::_exit(4);
    }
    // 3 means any other exception, and 4 above that the limit could not be set. An action should
    // return codes other than 2, 3 and 4 to be told apart.
    int code = 3;
    try {
      code = action();
    } catch (const std::bad_alloc&) {
      code = 2;
    } catch (...) {
      code = 3;
    }
    // _exit skips the usual flushing of streams, so the child's output would be lost without this.
    std::fflush(nullptr);
    ::_exit(code);
  }
  int status = 0;
  if (::waitpid(child, &status, 0) != child) return -1;
  // Only the low eight bits of an exit code arrive: 256 would read as 0.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace pc::pensiondata::testing
