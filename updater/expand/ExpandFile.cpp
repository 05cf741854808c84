// ExpandFile: SZDD files (the LZ-compressed form of the update server's
// downloads) are expanded with libmspack; any other file is copied as it is.
#include <mspack.h>

#include <array>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>

#include "updater/core/FileUpdater.h"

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

Enum_ExpandResults copyPlain(const std::string& source, const std::string& destination) {
  std::ifstream in(source, std::ios::binary);
  if (!in) return EXP_LZERROR_BADINHANDLE;
  std::ofstream out(destination, std::ios::binary | std::ios::trunc);
  if (!out) return EXP_LZERROR_BADOUTHANDLE;
  char block[65536];
  while (in) {
    in.read(block, sizeof block);
    if (in.bad()) return EXP_LZERROR_READ;
    out.write(block, in.gcount());
    if (!out) return EXP_LZERROR_WRITE;
  }
  out.close();
  return out ? EXP_Okay : EXP_LZERROR_WRITE;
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

using Decompressor = std::unique_ptr<msszdd_decompressor, void (*)(msszdd_decompressor*)>;

Decompressor makeDecompressor() {
  return Decompressor(mspack_create_szdd_decompressor(nullptr), mspack_destroy_szdd_decompressor);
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

Enum_ExpandResults FileUpdater::ExpandFile(const std::string& Source, std::string& Destination) {
  const Kind kind = kindOf(Source);
  if (kind == Kind::Unreadable) return EXP_LZERROR_BADINHANDLE;
  Decompressor d = makeDecompressor();
  if (!d) return EXP_LZERROR_GLOBLOCK;
  if (Destination.empty()) {
    // A plain file records no other name: copying it onto itself is no expansion.
    const std::string name = kind == Kind::Compressed ? expandedName(*d, Source) : std::string();
    if (name.empty()) return EXP_CannotGetDestName;
    Destination = name;
  }
  if (kind == Kind::Plain) return copyPlain(Source, Destination);
  return lzError(d->decompress(d.get(), Source.c_str(), Destination.c_str()));
}

}  // namespace pc::updater
