#pragma once
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Error.h"
#include "Export.h"
#include "Services.h"
#include "Text.h"

namespace pc {

// Base of every object created by ProgID; callers cast to the interface they expect.
class PC_EXPORT Component {
 public:
  virtual ~Component() = default;
};

// A component library exports one factory per ProgID, made with this macro.
// The factory adopts the host's services, so clock and message boxes are shared.
using ComponentFactory = Component* (*)(const Services*);
#define PC_COMPONENT_FACTORY(symbol, Class)                                        \
  extern "C" PC_EXPORT pc::Component* symbol(const pc::Services* services) {       \
    if (services) pc::Services::adopt(*services);                                  \
    return new Class();                                                           \
  }

// Maps ProgIDs (compared case-insensitively) to a shared-library file and its
// factory symbol, and creates components from them. A library, once opened,
// stays loaded for the life of the process, so no object outlives its code.
class PC_EXPORT ComponentRegistry {
 public:
  // The registry of this program, holding the system's components.
  static ComponentRegistry& instance();

  void add(std::string_view progId, std::string library, std::string factorySymbol);
  bool contains(std::string_view progId) const;

  // Folders searched in order for a library given by file name only.
  void setSearchPath(std::vector<std::filesystem::path> folders);
  const std::vector<std::filesystem::path>& searchPath() const { return searchPath_; }

  // Error 429 for an unknown ProgID, a missing or unloadable library, a
  // missing factory or a factory that fails.
  std::unique_ptr<Component> create(std::string_view progId) const;

  // create() and a cast to the interface; 430 when the object lacks it.
  template <class Interface>
  std::unique_ptr<Interface> createAs(std::string_view progId) const {
    std::unique_ptr<Component> object = create(progId);
    auto* typed = dynamic_cast<Interface*>(object.get());
    if (!typed)
      raiseError(err::NotAutomationObject, "ComponentRegistry",
                 "Class does not support Automation or does not support expected interface");
    object.release();
    return std::unique_ptr<Interface>(typed);
  }

 private:
  struct Entry {
    std::string library;
    std::string factory;
  };
  std::filesystem::path locate(const std::string& library) const;

  std::map<std::string, Entry, text::LessNoCase> entries_;
  std::vector<std::filesystem::path> searchPath_;
};

}  // namespace pc
