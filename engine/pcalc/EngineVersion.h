#pragma once

namespace pc::engine {

// The engine component's own version, release data of this build.
inline constexpr int kEngineMajor = 2;
inline constexpr int kEngineMinor = 2;
inline constexpr int kEngineRevision = 0;

}  // namespace pc::engine
