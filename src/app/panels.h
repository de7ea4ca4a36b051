// The nine panel keys, in panel order: the order of the sidebar and of building.
#pragma once

#include <QLatin1String>

namespace panel {

inline constexpr QLatin1String STANDARD{"standard"};
inline constexpr QLatin1String SCIENTIFIC{"scientific"};
inline constexpr QLatin1String GRAPHING{"graphing"};
inline constexpr QLatin1String PROGRAMMER{"programmer"};
inline constexpr QLatin1String DATE{"date"};
inline constexpr QLatin1String CURRENCY{"currency"};
inline constexpr QLatin1String VOLUME{"volume"};
inline constexpr QLatin1String LENGTH{"length"};
inline constexpr QLatin1String SETTINGS{"settings"};

}  // namespace panel
