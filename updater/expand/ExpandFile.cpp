// ExpandFile: SZDD files (the LZ-compressed form of the update server's
// downloads) are expanded with libmspack; any other file is copied as it is.
// Either way the output is bounded: libmspack writes through our own file
// system calls, which refuse the bytes beyond the bound.
#include <mspack.h>

#include <array>
#include <cstdarg>
#include <cstdlib>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>

#include "updater/core/FileUpdater.h"
#include "updater/download/TransferBounds.h"
#include "updater/expand/Expansion.h"

namespace pc::updater {
namespace {

// The two signatures of the format: the usual one and the older QBasic one.
constexpr std::array<unsigned char, 8> kSzdd = {'S', 'Z', 'D', 'D', 0x88, 0xF0, 0x27, 0x33};
constexpr std::array<unsigned char, 8> kQBasic = {'S', 'Z', ' ', 0x88, 0xF0, 0x27, 0x33, 0xD1};

enum class Kind { Unreadable, Plain, Compressed };

Kind kindOf(const std::string& source) {
  std::ifstream in(source, std::ios::binary);
  if (!in) return Kind::Unreadable;
  std::array<unsigned char, 8> head{};
  in.read(reinterpret_cast<char*>(head.data()), head.size());
  if (in.gcount() == static_cast<std::streamsize>(head.size()) && (head == kSzdd || head == kQBasic))
    return Kind::Compressed;
  return in.bad() ? Kind::Unreadable : Kind::Plain;
}

Expansion copyPlain(const std::string& source, const std::string& destination, size_t maxBytes) {
  std::ifstream in(source, std::ios::binary);
  if (!in) return {EXP_LZERROR_BADINHANDLE};
  std::ofstream out(destination, std::ios::binary | std::ios::trunc);
  if (!out) return {EXP_LZERROR_BADOUTHANDLE};
  char block[65536];
  size_t written = 0;
  while (in) {
    in.read(block, sizeof block);
    if (in.bad()) return {EXP_LZERROR_READ};
    const size_t got = static_cast<size_t>(in.gcount());
    if (got > maxBytes - written) return {EXP_LZERROR_WRITE, true};
    out.write(block, in.gcount());
    if (!out) return {EXP_LZERROR_WRITE};
    written += got;
  }
  out.close();
  return {out ? EXP_Okay : EXP_LZERROR_WRITE};
}

// The library's errors as the LZ expander's: the source was opened before,
// so a failure to open is the destination's; a malformed file is a bad read.
Enum_ExpandResults lzError(int mspackError) {
  switch (mspackError) {
    case MSPACK_ERR_OK: return EXP_Okay;
    case MSPACK_ERR_OPEN: return EXP_LZERROR_BADOUTHANDLE;
    case MSPACK_ERR_WRITE: return EXP_LZERROR_WRITE;
    case MSPACK_ERR_NOMEMORY: return EXP_LZERROR_GLOBLOCK;
    case MSPACK_ERR_ARGS: return EXP_LZERROR_BADVALUE;
    default: return EXP_LZERROR_READ;
  }
}

// libmspack's file system calls over stdio, with a bound on the bytes
// written to any file opened for writing.
struct BoundedSystem : mspack_system {
  size_t maxBytes = 0;     // the most bytes one output file may take
  bool overLimit = false;  // a write was refused for the bound
};

struct BoundedFile : mspack_file {
  std::FILE* file = nullptr;      // the open file
  BoundedSystem* system = nullptr;  // the calls that opened it
  size_t written = 0;             // bytes written to it so far
};

mspack_file* boundedOpen(mspack_system* self, const char* name, int mode) {
  const char* modes[] = {"rb", "wb", "r+b", "ab"};
  if (mode < MSPACK_SYS_OPEN_READ || mode > MSPACK_SYS_OPEN_APPEND) return nullptr;
  std::FILE* f = std::fopen(name, modes[mode]);
  if (!f) return nullptr;
  auto* file = new BoundedFile;
  file->file = f;
  file->system = static_cast<BoundedSystem*>(self);
  return file;
}

void boundedClose(mspack_file* file) {
  auto* f = static_cast<BoundedFile*>(file);
  if (!f) return;
  std::fclose(f->file);
  delete f;
}

int boundedRead(mspack_file* file, void* buffer, int bytes) {
  auto* f = static_cast<BoundedFile*>(file);
  if (!f || !buffer || bytes < 0) return -1;
  const size_t got = std::fread(buffer, 1, static_cast<size_t>(bytes), f->file);
  return std::ferror(f->file) ? -1 : static_cast<int>(got);
}

int boundedWrite(mspack_file* file, void* buffer, int bytes) {
  auto* f = static_cast<BoundedFile*>(file);
  if (!f || !buffer || bytes < 0) return -1;
  if (static_cast<size_t>(bytes) > f->system->maxBytes - f->written) {
    f->system->overLimit = true;
    return -1;
  }
  const size_t put = std::fwrite(buffer, 1, static_cast<size_t>(bytes), f->file);
  f->written += put;
  return put == static_cast<size_t>(bytes) ? bytes : -1;
}

int boundedSeek(mspack_file* file, off_t offset, int mode) {
  auto* f = static_cast<BoundedFile*>(file);
  const int whence[] = {SEEK_SET, SEEK_CUR, SEEK_END};
  if (!f || mode < MSPACK_SYS_SEEK_START || mode > MSPACK_SYS_SEEK_END) return -1;
  return fseeko(f->file, offset, whence[mode]) == 0 ? 0 : -1;
}

off_t boundedTell(mspack_file* file) {
  auto* f = static_cast<BoundedFile*>(file);
  return f ? ftello(f->file) : -1;
}

void boundedMessage(mspack_file*, const char*, ...) {}
void* boundedAlloc(mspack_system*, size_t bytes) { return std::malloc(bytes); }
void boundedFree(void* p) { std::free(p); }
void boundedCopy(void* from, void* to, size_t bytes) { std::memmove(to, from, bytes); }

BoundedSystem boundedSystem(size_t maxBytes) {
  BoundedSystem s;
  s.open = boundedOpen;
  s.close = boundedClose;
  s.read = boundedRead;
  s.write = boundedWrite;
  s.seek = boundedSeek;
  s.tell = boundedTell;
  s.message = boundedMessage;
  s.alloc = boundedAlloc;
  s.free = boundedFree;
  s.copy = boundedCopy;
  s.null_ptr = nullptr;
  s.maxBytes = maxBytes;
  return s;
}

using Decompressor = std::unique_ptr<msszdd_decompressor, void (*)(msszdd_decompressor*)>;

Decompressor makeDecompressor(mspack_system* system) {
  return Decompressor(mspack_create_szdd_decompressor(system), mspack_destroy_szdd_decompressor);
}

// The name the compressed file records for itself: its own name with the
// last character put back; "" when it records none.
std::string expandedName(msszdd_decompressor& d, const std::string& source) {
  msszddd_header* header = d.open(&d, source.c_str());
  if (!header) return {};
  const char missing = header->missing_char;
  d.close(&d, header);
  if (missing == 0 || source.empty() || source.back() != '_') return {};
  return source.substr(0, source.size() - 1) + missing;
}

}  // namespace

Expansion expandWithin(const std::string& source, const std::string& destination, size_t maxBytes) {
  const Kind kind = kindOf(source);
  if (kind == Kind::Unreadable) return {EXP_LZERROR_BADINHANDLE};
  Expansion done;
  if (kind == Kind::Plain) {
    done = copyPlain(source, destination, maxBytes);
  } else {
    BoundedSystem system = boundedSystem(maxBytes);
    Decompressor d = makeDecompressor(&system);
    if (!d) return {EXP_LZERROR_GLOBLOCK};
    done.result = lzError(d->decompress(d.get(), source.c_str(), destination.c_str()));
    done.overLimit = system.overLimit;
  }
  if (done.overLimit) {
    std::error_code ignored;
    std::filesystem::remove(destination, ignored);
  }
  return done;
}

Enum_ExpandResults FileUpdater::ExpandFile(const std::string& Source, std::string& Destination) {
  if (Destination.empty()) {
    const Kind kind = kindOf(Source);
    if (kind == Kind::Unreadable) return EXP_LZERROR_BADINHANDLE;
    // A plain file records no other name: copying it onto itself is no expansion.
    BoundedSystem system = boundedSystem(0);
    Decompressor d = makeDecompressor(&system);
    if (!d) return EXP_LZERROR_GLOBLOCK;
    const std::string name = kind == Kind::Compressed ? expandedName(*d, Source) : std::string();
    if (name.empty()) return EXP_CannotGetDestName;
    Destination = name;
  }
  return expandWithin(Source, Destination, static_cast<size_t>(kMaxFileBytes)).result;
}

}  // namespace pc::updater
