#pragma once
// The core's UTF-8 text as the widgets' text, at the boundary between them.

#include <string_view>

#include <QString>

namespace tarvelo {

inline QString q(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

}  // namespace tarvelo
