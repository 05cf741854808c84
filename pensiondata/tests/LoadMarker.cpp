// A library that leaves a mark when it is loaded: the file named by the
// environment variable PC_LOAD_MARKER appears. SQL that loads it shows up
// as that file, whatever the statement returned.
#include <cstdio>
#include <cstdlib>

namespace {

struct Mark {
  Mark() {
    if (const char* path = std::getenv("PC_LOAD_MARKER"))
      if (std::FILE* f = std::fopen(path, "w")) std::fclose(f);
  }
} mark;

}  // namespace

// The entry point SQLite looks for; loading has already left the mark.
extern "C" int sqlite3_extension_init(void*, char**, const void*) { return 0; }
