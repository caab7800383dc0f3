#pragma once
// A second window on the data folder of a first one whose "en-uso.lock" lost its name: the
// same steps on both systems, however the name was freed.

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "almacen/almacen.hpp"
#include "almacen/guardar.hpp"
#include "comun/documento_de_prueba.hpp"
#include "comun/fechas_de_prueba.hpp"
#ifdef _WIN32
#include "plataforma_ayudas_windows.hpp"
#else
#include "plataforma_ayudas.hpp"
#endif

namespace tarvelo::prueba {

// The second window opens the book that the first one saved last (`guardado`), locking a
// new "en-uso.lock", and saves; the first one's save is then refused, and "datos.json"
// keeps the second one's book. The second window's store goes into `segunda`.
inline void abre_y_guarda_otra_ventana(Almacen& primera, const std::filesystem::path& carpeta, const Libro& guardado,
                                       std::optional<Almacen>& segunda) {
  auto abierta = abrir_libro(carpeta);
  ASSERT_TRUE(abierta) << abierta.error().texto();
  EXPECT_EQ(abierta.valor().libro, guardado);
  const Libro de_la_segunda = libro_de("Segunda", 2);
  ASSERT_TRUE(guardar_libro(abierta.valor().almacen, de_la_segunda, HOY_PRUEBA));
  segunda = std::move(abierta).valor().almacen;

  auto rechazado = guardar_libro(primera, libro_de("Primera", 3), HOY_PRUEBA);
  ASSERT_FALSE(rechazado);
  EXPECT_EQ(rechazado.error().cadena, std::vector<std::string>{"Tarvelo ya está abierta en otra ventana"});
  EXPECT_EQ(leer(carpeta / "datos.json"), texto_de(de_la_segunda));
}

}  // namespace tarvelo::prueba
