#include "almacen/guardar.hpp"

#include <string>
#include <system_error>
#include <variant>

#include <fmt/format.h>

#include "almacen/almacen.hpp"
#include "almacen/documento.hpp"
#include "almacen/fecha_iso.hpp"
#include "plataforma/carpetas.hpp"
#include "plataforma/escritura_durable.hpp"
#include "plataforma/lectura.hpp"
#include "plataforma/texto_de_ruta.hpp"

namespace tarvelo {

namespace {

// A data file made for the first time is its owner's alone.
constexpr Permisos modo_nuevo = 0600;

// The permission bits of what stands at `ruta` (links followed), when something does.
std::optional<Permisos> modo_de(const std::filesystem::path& ruta) {
  std::error_code ec;
  const auto estado = std::filesystem::status(ruta, ec);
  if (ec || !std::filesystem::exists(estado)) return std::nullopt;
  return static_cast<Permisos>(estado.permissions() & std::filesystem::perms::all);
}

bool es_copia_a_medias(const std::string& nombre) {
  return nombre.starts_with("datos-") && nombre.ends_with(".json.tmp");
}

// Temporary copies that an interrupted copy left behind; only their names go, whatever they are.
void quitar_copias_a_medias(const std::filesystem::path& respaldos, SistemaArchivos& so) {
  std::error_code ec;
  for (std::filesystem::directory_iterator it(respaldos, ec), fin; !ec && it != fin; it.increment(ec)) {
    if (es_copia_a_medias(texto_de_ruta(it->path().filename()))) so.borrar(it->path().c_str());
  }
}

// The day's copy of "datos.json", unless it is already there, with the same permission
// bits. It goes through a temporary name too, so that a crash halfway never leaves a torn
// copy that stands for the whole day.
std::optional<ErrorDatos> respaldar(const std::filesystem::path& carpeta, const std::filesystem::path& datos,
                                    Fecha hoy, SistemaArchivos& so) {
  const auto respaldos = carpeta / "respaldos";
  if (auto codigo = crear_carpetas(respaldos)) return error_del_sistema(*codigo);
  std::string nombre = "datos-";
  escribir_fecha_iso(nombre, hoy);
  nombre += ".json";
  const auto copia = respaldos / nombre;
  if (modo_de(copia)) return std::nullopt;

  auto abierto = abrir_archivo_comun_con_esperas(datos, so);
  if (auto* fallo = std::get_if<FalloLectura>(&abierto)) {
    if (fallo->no_es_archivo == nullptr) return error_del_sistema(fallo->codigo);
    return ErrorDatos(fallo->texto()).envuelto(fmt::format("No pude leer {}", texto_de_ruta(datos)));
  }
  const ArchivoComun origen = std::get<ArchivoComun>(abierto);
  const CerrarAlSalir cierre{so, origen.fd};

  quitar_copias_a_medias(respaldos, so);
  nombre += ".tmp";
  if (auto fallo = copiar_durable(origen.fd, respaldos / nombre, copia, origen.permisos & 0777, so)) {
    return ErrorDatos(fallo->texto());
  }
  return std::nullopt;
}

}  // namespace

ResultadoDatos<Nada> guardar_libro(const std::filesystem::path& carpeta, const Libro& libro, Fecha hoy,
                                   SistemaArchivos& so) {
  // A "datos.json" that is a link to where the user keeps the book is saved through: the
  // file it points to gets the new document, and the link stays.
  auto seguido = seguir_enlaces(ruta_de_datos(carpeta));
  if (auto* error = std::get_if<ErrorSo>(&seguido)) return error_del_sistema(error->codigo);
  const auto datos = std::get<std::filesystem::path>(std::move(seguido));

  const std::optional<Permisos> modo = modo_de(datos);
  if (modo) {
    if (auto error = respaldar(carpeta, datos, hoy, so)) return std::move(*error);
  }

  std::string texto;
  escribir_libro(libro, texto);
  auto temporal = datos;
  temporal += ".tmp";
  if (auto fallo = escribir_durable(temporal, datos, texto, modo.value_or(modo_nuevo), so)) {
    ErrorDatos error(fallo->texto());
    if (fallo->paso == FalloEscritura::Paso::Reemplazar) {
      return std::move(error).envuelto("No pude reemplazar el archivo de datos");
    }
    return error;
  }
  return Nada{};
}

ResultadoDatos<Nada> guardar_libro(Almacen& almacen, const Libro& libro, Fecha hoy, SistemaArchivos& so) {
  if (auto error = renovar_reserva(almacen)) return std::move(*error);
  return guardar_libro(almacen.carpeta_datos, libro, hoy, so);
}

}  // namespace tarvelo
