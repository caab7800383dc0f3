#include "almacen/almacen.hpp"

#include <fmt/format.h>

#include <cerrno>
#include <cstdlib>
#include <new>
#include <stdexcept>
#include <string>
#include <system_error>
#include <utility>
#include <variant>

#include "almacen/arbol_json.hpp"
#include "almacen/documento.hpp"
#include "almacen/version1.hpp"
#include "plataforma/carpetas.hpp"
#include "plataforma/lectura.hpp"
#include "plataforma/texto_de_ruta.hpp"

namespace tarvelo {

std::filesystem::path carpeta_de_datos() {
  if (const char* propia = std::getenv("TARVELO_DATOS")) return std::filesystem::path(propia);
  return carpeta_de_aplicaciones().value_or(std::filesystem::path(".")) / "tarvelo";
}

std::filesystem::path ruta_de_datos(const std::filesystem::path& carpeta) { return carpeta / "datos.json"; }

namespace {

constexpr char mensaje_sin_memoria[] = "No alcanza la memoria para leerlo";

// The book in the document's bytes, or the reason it cannot be read.
ResultadoDatos<Libro> leer_documento(TextoGrande bytes) {
  auto arbol = ArbolJson::analizar(std::move(bytes));
  if (!arbol) return ErrorDatos(fmt::format("No es un archivo válido ({})", arbol.error().texto()));
  const ValorJson raiz = arbol.valor().raiz();
  std::optional<ValorJson> version;
  if (raiz.es_objeto()) {
    if (raiz.miembro("app")) return ErrorDatos("Ese archivo es de Vemara, no de esta app");
    version = raiz.miembro("version");
  }
  // Only a non-negative integer names a layout, however many digits it has; any other
  // "version" is read as the first one.
  if (version && version->tipo() == TipoJson::Entero && version->entero_con_signo().value_or(0) >= 0 &&
      !version->numero_escrito().starts_with('-')) {
    const auto numero = version->entero_sin_signo();
    if (numero == 2u) return leer_libro(raiz);
    if (numero != 1u) return ErrorDatos("Esos datos son de una versión más nueva de la app: actualizala primero");
  }
  return leer_documento_v1(raiz);
}

}  // namespace

ResultadoDatos<LibroAbierto> abrir_libro(std::filesystem::path carpeta, SistemaArchivos& so) {
  // An empty folder stands for the current directory, which exists.
  if (std::error_code ec; !carpeta.empty() && !std::filesystem::create_directories(carpeta, ec) && ec) {
    return error_del_sistema(ec.value()).envuelto(fmt::format("No pude crear {}", texto_de_ruta(carpeta)));
  }

  auto tomado = Candado::tomar(carpeta / "en-uso.lock", so);
  if (auto* fallo = std::get_if<FalloCandado>(&tomado)) {
    if (fallo->ocupado()) return ErrorDatos("Tarvelo ya está abierta en otra ventana");
    if (fallo->paso == FalloCandado::Paso::Abrir) return error_del_sistema(fallo->codigo);
    return error_del_sistema(fallo->codigo).envuelto("No pude reservar los datos");
  }
  Almacen almacen{std::move(carpeta), std::get<Candado>(std::move(tomado))};

  // From here on every return without the store closes the lock file.
  const auto ruta = ruta_de_datos(almacen.carpeta_datos);
  auto no_pude_abrir = [&](const std::string& razon) {
    return ErrorDatos(fmt::format("No pude abrir {} ({}). No se modificó: hay copias en la carpeta «respaldos»",
                                  texto_de_ruta(ruta), razon));
  };
  // A document too large for the memory at hand is refused like any other that cannot be
  // opened, rather than ending the program before its window shows why.
  try {
    auto leido = leer_archivo(ruta, so);
    if (auto* fallo = std::get_if<FalloLectura>(&leido)) {
      if (fallo->codigo == ENOENT) return LibroAbierto{std::move(almacen), libro_nuevo()};
      return ErrorDatos(fallo->texto()).envuelto(fmt::format("No pude leer {}", texto_de_ruta(ruta)));
    }

    auto libro = leer_documento(std::get<TextoGrande>(std::move(leido)));
    if (!libro) return no_pude_abrir(libro.error().texto());
    return LibroAbierto{std::move(almacen), std::move(libro).valor()};
  } catch (const std::bad_alloc&) {
    return no_pude_abrir(mensaje_sin_memoria);
  } catch (const std::length_error&) {  // a size beyond what a string can hold
    return no_pude_abrir(mensaje_sin_memoria);
  }
}

}  // namespace tarvelo
