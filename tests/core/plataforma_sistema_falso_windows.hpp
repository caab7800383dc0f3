#pragma once
// A file system that passes every call to the real one, except the calls a test makes
// fail; it logs the calls and keeps the handles that are still open.

#include <windows.h>
#include <objbase.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <set>
#include <vector>

#include "plataforma/sistema_archivos.hpp"
#include "plataforma_llamadas_falsas.hpp"

namespace tarvelo::prueba {

class SistemaFalso : public SistemaArchivos, public LlamadasFalsas<DWORD> {
 public:
  // Every write accepts at most this many bytes.
  unsigned long tope_por_escritura = std::numeric_limits<unsigned long>::max();

  std::set<Descriptor> abiertos;  // handles opened through here and not closed
  std::vector<void*> liberados;   // what was handed to CoTaskMemFree
  std::vector<unsigned long> esperas;
  // Runs at every wait, before it is logged: where a test lets go of a file it held.
  std::function<void()> al_esperar;

  Descriptor abrir(const wchar_t* ruta, unsigned long acceso, unsigned long compartir, unsigned long disposicion,
                   unsigned long banderas) override {
    if (falla(Llamada::Abrir)) return nullptr;
    const Descriptor h = SistemaArchivos::abrir(ruta, acceso, compartir, disposicion, banderas);
    if (h != nullptr) abiertos.insert(h);
    return h;
  }
  bool leer(Descriptor h, void* destino, unsigned long cuantos, unsigned long* leidos) override {
    if (falla(Llamada::Leer)) return cero(leidos);
    return SistemaArchivos::leer(h, destino, cuantos, leidos);
  }
  bool escribir(Descriptor h, const void* origen, unsigned long cuantos, unsigned long* escritos) override {
    if (falla(Llamada::Escribir)) return cero(escritos);
    return SistemaArchivos::escribir(h, origen, std::min(cuantos, tope_por_escritura), escritos);
  }
  bool sincronizar(Descriptor h) override { return !falla(Llamada::Sincronizar) && SistemaArchivos::sincronizar(h); }
  bool cerrar(Descriptor h) override {
    abiertos.erase(h);
    const bool fallar_ahora = falla(Llamada::Cerrar);
    const DWORD codigo = GetLastError();
    const bool r = SistemaArchivos::cerrar(h);
    if (fallar_ahora) SetLastError(codigo);
    return !fallar_ahora && r;
  }
  bool renombrar(const wchar_t* desde, const wchar_t* hacia) override {
    return !falla(Llamada::Renombrar) && SistemaArchivos::renombrar(desde, hacia);
  }
  bool bloquear(Descriptor h) override { return !falla(Llamada::Bloquear) && SistemaArchivos::bloquear(h); }
  bool borrar(const wchar_t* ruta) override { return !falla(Llamada::Borrar) && SistemaArchivos::borrar(ruta); }
  bool estado(Descriptor h, EstadoArchivo* e) override {
    return !falla(Llamada::Estado) && SistemaArchivos::estado(h, e);
  }
  long carpeta_conocida(const _GUID& id, wchar_t** ruta) override {
    if (falla(Llamada::CarpetaConocida)) {
      // The shell may hand back a string even when it fails; the caller must free it.
      *ruta = static_cast<wchar_t*>(CoTaskMemAlloc(sizeof(wchar_t)));
      if (*ruta != nullptr) **ruta = L'\0';
      return HRESULT_FROM_WIN32(GetLastError());
    }
    return SistemaArchivos::carpeta_conocida(id, ruta);
  }
  void liberar(void* memoria) override {
    liberados.push_back(memoria);
    SistemaArchivos::liberar(memoria);
  }
  void esperar(unsigned long milisegundos) override {
    if (al_esperar) al_esperar();
    esperas.push_back(milisegundos);
  }

 private:
  // Logs the call; when it is one that must fail, sets the error code and says so.
  bool falla(Llamada llamada) {
    registro.push_back(llamada);
    const std::optional<DWORD> codigo = fallo(llamada);
    if (codigo) SetLastError(*codigo);
    return codigo.has_value();
  }
  // A read or write that "fails" with code 0 reports no bytes and succeeds.
  static bool cero(unsigned long* n) {
    *n = 0;
    return GetLastError() == 0;
  }
};

}  // namespace tarvelo::prueba
