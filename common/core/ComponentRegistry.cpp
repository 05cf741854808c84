/*
 * Creates components by ProgID. A table maps each ProgID to a shared library and a factory symbol;
 * create() looks up the entry, finds the file through locate(), opens it, resolves the symbol and
 * calls the factory with the current services. The program's own registry gets its entries and
 * search path on first use. Lookup, loading and factory failures become error 429 with the ProgID
 * and a reason, but a pc::Error from a factory passes through unchanged.
 */
#include "ComponentRegistry.h"

#include <dlfcn.h>

#include <cstdlib>

#include "Module.h"

namespace pc {
namespace {

[[noreturn]] void cannotCreate(std::string_view progId, const std::string& why) {
  raiseError(err::CannotCreateObject, "ComponentRegistry",
             runtimeErrorText(err::CannotCreateObject) + " - " + std::string(progId) + ": " + why);
}

// The system's components and the files that hold them.
void addKnownComponents(ComponentRegistry& registry) {
  registry.add("QVRPCalc25.PCalc", "libQVRPCalc25.so", "pcCreatePCalc");
  registry.add("QVRPData2.PCData", "libQVRPData2.so", "pcCreatePCData");
  registry.add("QVRPADO2.PCData", "libQVRPADO2.so", "pcCreatePCData");
  registry.add("QVRDL.FileUpdater", "libQVRDL.so", "pcCreateFileUpdater");
  registry.add("QVRDL.clsFileVersion", "libQVRDL.so", "pcCreateFileVersion");
  registry.add("QVRPenDR.Application", "libQVRPenDR.so", "pcCreateApplication");
}

}  // namespace

ComponentRegistry& ComponentRegistry::instance() {
  static ComponentRegistry registry = [] {
    ComponentRegistry r;
    addKnownComponents(r);
    // PCALC_HOME, when set and not empty, goes in before the executable's folder, so a library
    // present in both is taken from PCALC_HOME.
    std::vector<std::filesystem::path> path;
    // PCALC_HOME names the program folder when the caller runs from elsewhere.
    if (const char* home = std::getenv("PCALC_HOME"); home && *home) path.emplace_back(home);
    path.push_back(executableFolder());
    r.setSearchPath(std::move(path));
    return r;
  }();
  return registry;
}

void ComponentRegistry::add(std::string_view progId, std::string library,
                            std::string factorySymbol) {
  // Adding a ProgID again, in whatever letter case, replaces its entry.
  entries_[std::string(progId)] = Entry{std::move(library), std::move(factorySymbol)};
}

bool ComponentRegistry::contains(std::string_view progId) const {
  return entries_.find(progId) != entries_.end();
}

void ComponentRegistry::setSearchPath(std::vector<std::filesystem::path> folders) {
  searchPath_ = std::move(folders);
}

std::filesystem::path ComponentRegistry::locate(const std::string& library) const {
  const std::filesystem::path file(library);
  // An absolute path is returned unchecked; if the file is missing, dlopen reports it.
  if (file.is_absolute()) return file;
  // With an error code passed, a folder that cannot be examined counts as no match instead of
  // throwing, and the search goes on.
  std::error_code ec;
  for (const auto& folder : searchPath_) {
    const auto candidate = folder / file;
    if (std::filesystem::is_regular_file(candidate, ec)) return candidate;
  }
  return {};
}

std::unique_ptr<Component> ComponentRegistry::create(std::string_view progId) const {
  const auto it = entries_.find(progId);
  if (it == entries_.end()) cannotCreate(progId, "not registered");

  const auto path = locate(it->second.library);
  if (path.empty()) cannotCreate(progId, "library " + it->second.library + " not found");

  // RTLD_NOW makes unresolved functions fail here rather than at their first call. RTLD_LOCAL
  // keeps one library's symbols from serving others loaded later; two of the registered libraries
  // use the name pcCreatePCData.
  void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!handle) {
    const char* why = dlerror();
    cannotCreate(progId, why ? why : "library " + path.string() + " cannot be loaded");
  }
  dlerror();
  auto factory = reinterpret_cast<ComponentFactory>(dlsym(handle, it->second.factory.c_str()));
  if (!factory) cannotCreate(progId, "no factory " + it->second.factory + " in " + path.string());

  Component* object = nullptr;
  try {
    object = factory(&Services::current());
  } catch (const Error&) {
    throw;  // the component's own numbered error says more than 429 would
  } catch (const std::exception& e) {
    cannotCreate(progId, e.what());
  }
  if (!object) cannotCreate(progId, "factory returned nothing");
  return std::unique_ptr<Component>(object);
}

}  // namespace pc
