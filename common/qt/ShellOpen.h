#pragma once
#include <string>
#include <string_view>

#include "common/core/Export.h"

class QWidget;

namespace pc {

// Something the desktop may be asked to open with its associated program.
struct ShellTarget {
  enum class Kind { WebAddress, Document };
  Kind kind = Kind::WebAddress;
  std::string address;  // the http, https or mailto address, or the document's absolute path
  friend bool operator==(const ShellTarget&, const ShellTarget&) = default;
};

// Addresses come from data and settings, so only web pages, mail addresses
// and documents are ever opened: an http, https or mailto address, or a file
// that exists and is neither a program nor a launcher. Anything else raises
// invalid call (5) saying why; a file that is not there raises 53. The
// target itself is left out of the description for the caller to put in.
ShellTarget checkShellTarget(std::string_view target);

// The shell-open seam: the desktop's opener in the program, a recording fake
// in tests. It is only ever handed checked targets.
class PC_EXPORT ShellService {
 public:
  virtual ~ShellService() = default;
  virtual void open(QWidget* owner, const ShellTarget& target) = 0;
};

// Opens a web address, mail address or document with its associated
// program, `owner` being the window that asks.
void shellOpen(QWidget* owner, std::string_view target);

}  // namespace pc
