#include "almacen/almacen.hpp"

#include <fmt/format.h>

#include <new>
#include <optional>
#include <stdexcept>
#include <string>
#include <system_error>
#include <utility>
#include <variant>

#include "almacen/arbol_json.hpp"
#include "almacen/documento.hpp"
#include "almacen/version1.hpp"
#include "plataforma/carpetas.hpp"
#include "plataforma/escritura_durable.hpp"
#include "plataforma/lectura.hpp"
#include "plataforma/texto_de_ruta.hpp"

namespace tarvelo {

std::filesystem::path carpeta_de_datos() {
  if (auto propia = variable_de_entorno("TARVELO_DATOS")) return *std::move(propia);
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

constexpr char abierta_en_otra_ventana[] = "Tarvelo ya está abierta en otra ventana";

std::string texto_de_carpeta(const std::filesystem::path& carpeta) {
  return carpeta.empty() ? std::string(".") : texto_de_ruta(carpeta);
}

// The reason the lock of the data folder was not taken, as the opening reports it; a lock
// file that cannot be opened names its folder.
ErrorDatos error_del_candado(const FalloCandado& fallo, const std::filesystem::path& carpeta) {
  if (fallo.ocupado()) return ErrorDatos(abierta_en_otra_ventana);
  if (fallo.paso == FalloCandado::Paso::Abrir) {
    return error_del_sistema(fallo.codigo).envuelto(
        fmt::format("No pude reservar los datos de {}", texto_de_carpeta(carpeta)));
  }
  return error_del_sistema(fallo.codigo).envuelto("No pude reservar los datos");
}

// The same for the lock beside a linked book, which always names that book's folder.
ErrorDatos error_del_candado_del_libro(const FalloCandado& fallo, const std::filesystem::path& carpeta) {
  if (fallo.ocupado()) return ErrorDatos(abierta_en_otra_ventana);
  return error_del_sistema(fallo.codigo)
      .envuelto(fmt::format("No pude reservar los datos de {}", texto_de_carpeta(carpeta)));
}

// A "datos.json" that links to a book in another folder: the lock of that folder too, so
// that two data folders linked to one book are never open at once (each save would drop the
// other's records). Nothing to take when the book is in the data folder itself.
std::optional<ErrorDatos> reservar_el_libro(Almacen& almacen, const std::filesystem::path& datos,
                                            SistemaArchivos& so) {
  auto seguido = seguir_enlaces(datos);
  if (auto* error = std::get_if<ErrorSo>(&seguido)) {
    return error_del_sistema(error->codigo).envuelto(fmt::format("No pude leer {}", texto_de_ruta(datos)));
  }
  const auto libro = std::get<std::filesystem::path>(seguido);
  if (libro == datos) return std::nullopt;
  const auto candado = libro.parent_path() / "en-uso.lock";
  std::error_code ec;
  if (std::filesystem::equivalent(candado, almacen.carpeta_datos / "en-uso.lock", ec)) return std::nullopt;
  auto tomado = Candado::tomar(candado, so);
  if (auto* fallo = std::get_if<FalloCandado>(&tomado)) return error_del_candado_del_libro(*fallo, libro.parent_path());
  almacen.en_uso_del_libro = std::get<Candado>(std::move(tomado));
  almacen.carpeta_del_libro = libro.parent_path();
  return std::nullopt;
}

}  // namespace

ResultadoDatos<LibroAbierto> abrir_libro(std::filesystem::path carpeta, SistemaArchivos& so) {
  // An empty folder stands for the current directory, which exists.
  if (auto codigo = carpeta.empty() ? std::nullopt : crear_carpetas(carpeta)) {
    return error_del_sistema(*codigo).envuelto(fmt::format("No pude crear {}", texto_de_ruta(carpeta)));
  }

  auto tomado = Candado::tomar(carpeta / "en-uso.lock", so);
  if (auto* fallo = std::get_if<FalloCandado>(&tomado)) return error_del_candado(*fallo, carpeta);
  Almacen almacen{std::move(carpeta), std::get<Candado>(std::move(tomado)), Candado(), {}};

  // From here on every return without the store closes the lock files.
  const auto ruta = ruta_de_datos(almacen.carpeta_datos);
  if (auto error = reservar_el_libro(almacen, ruta, so)) return std::move(*error);
  auto no_pude_abrir = [&](const std::string& razon) {
    return ErrorDatos(fmt::format("No pude abrir {} ({}). No se modificó: hay copias en la carpeta «respaldos»",
                                  texto_de_ruta(ruta), razon));
  };
  // A document too large for the memory at hand is refused like any other that cannot be
  // opened, rather than ending the program before its window shows why.
  try {
    // Stopped where the parser would refuse it: a file of gigabytes, or one of the system's
    // endless files behind a link, is never read whole.
    auto leido = leer_archivo(ruta, so, largo_maximo_json);
    if (auto* fallo = std::get_if<FalloLectura>(&leido)) {
      if (fallo->no_existe()) return LibroAbierto{std::move(almacen), libro_nuevo()};
      if (fallo->demasiado_largo) {
        return no_pude_abrir(fmt::format("No es un archivo válido ({})", error_json_demasiado_largo()));
      }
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

std::optional<ErrorDatos> renovar_reserva(Almacen& almacen) {
  if (auto fallo = almacen.en_uso.renovar()) return error_del_candado(*fallo, almacen.carpeta_datos);
  if (auto fallo = almacen.en_uso_del_libro.renovar()) {
    return error_del_candado_del_libro(*fallo, almacen.carpeta_del_libro);
  }
  return std::nullopt;
}

}  // namespace tarvelo
