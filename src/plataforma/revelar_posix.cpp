/*
 * Always false: the caller asks the desktop instead.
 */
#include "plataforma/revelar.hpp"

namespace tarvelo {

bool revelar_con_el_sistema(const std::filesystem::path&) { return false; }

}  // namespace tarvelo
