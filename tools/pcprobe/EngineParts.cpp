#include "tools/pcprobe/EngineParts.h"

#include <string_view>

#include "common/core/ComponentRegistry.h"

namespace pc::probe {
namespace {

constexpr std::string_view kEngineLibrary = "libQVRPCalc25.so";
constexpr std::string_view kPenUtilProgId = "QVRPCalc25.clsPenUtil";
constexpr std::string_view kModelParmsProgId = "QVRPCalc25.clsModelParms";

// Hosts reach these objects through the engine, so the system's registry
// does not name them; the probe adds them for itself.
ComponentRegistry& registryWithEngineParts() {
  ComponentRegistry& registry = ComponentRegistry::instance();
  if (!registry.contains(kPenUtilProgId))
    registry.add(kPenUtilProgId, std::string(kEngineLibrary), "pcCreatePenUtil");
  if (!registry.contains(kModelParmsProgId))
    registry.add(kModelParmsProgId, std::string(kEngineLibrary), "pcCreateModelParms");
  return registry;
}

}  // namespace

std::unique_ptr<PenUtilInterface> createPenUtil() {
  return registryWithEngineParts().createAs<PenUtilInterface>(kPenUtilProgId);
}

std::shared_ptr<ModelParmsInterface> createModelParms() {
  return registryWithEngineParts().createAs<ModelParmsInterface>(kModelParmsProgId);
}

}  // namespace pc::probe
