#include "almacen/guardar.hpp"

#include <string>
#include <system_error>
#include <variant>

#include "almacen/almacen.hpp"
#include "almacen/documento.hpp"
#include "almacen/fecha_iso.hpp"
#include "plataforma/escritura_durable.hpp"
#include "plataforma/lectura.hpp"

namespace tarvelo {

namespace {

bool existe(const std::filesystem::path& ruta) {
  std::error_code ec;
  const auto estado = std::filesystem::status(ruta, ec);
  return !ec && std::filesystem::exists(estado);
}

// The day's copy of "datos.json", unless it is already there. It goes through a temporary
// name too, so that a crash halfway never leaves a torn copy that stands for the whole day.
std::optional<ErrorDatos> respaldar(const std::filesystem::path& carpeta, const std::filesystem::path& datos,
                                    Fecha hoy, SistemaArchivos& so) {
  const auto respaldos = carpeta / "respaldos";
  if (std::error_code ec; !std::filesystem::create_directories(respaldos, ec) && ec) {
    return error_del_sistema(ec.value());
  }
  std::string nombre = "datos-";
  escribir_fecha_iso(nombre, hoy);
  nombre += ".json";
  const auto copia = respaldos / nombre;
  if (existe(copia)) return std::nullopt;

  auto leido = leer_archivo(datos, so);
  if (auto* error = std::get_if<ErrorSo>(&leido)) return error_del_sistema(error->codigo);
  nombre += ".tmp";
  if (auto fallo = escribir_durable(respaldos / nombre, copia, std::get<std::string>(leido), so)) {
    return ErrorDatos(fallo->texto());
  }
  return std::nullopt;
}

}  // namespace

ResultadoDatos<Nada> guardar_libro(const std::filesystem::path& carpeta, const Libro& libro, Fecha hoy,
                                   SistemaArchivos& so) {
  const auto datos = ruta_de_datos(carpeta);
  if (existe(datos)) {
    if (auto error = respaldar(carpeta, datos, hoy, so)) return std::move(*error);
  }

  std::string texto;
  escribir_libro(libro, texto);
  auto temporal = datos;
  temporal += ".tmp";
  if (auto fallo = escribir_durable(temporal, datos, texto, so)) {
    ErrorDatos error(fallo->texto());
    if (fallo->paso == FalloEscritura::Paso::Reemplazar) {
      return std::move(error).envuelto("No pude reemplazar el archivo de datos");
    }
    return error;
  }
  return Nada{};
}

}  // namespace tarvelo
