/*
 * Each call forwards to its Win32 function and turns BOOL into bool, with the code left in
 * GetLastError. abrir normalises failure to nullptr, and estado gathers the type, the attributes,
 * the length, the identity and any pending deletion into one EstadoArchivo.
 */
#include "plataforma/sistema_archivos.hpp"

#include <windows.h>
#include <shlobj.h>

namespace tarvelo {

Descriptor SistemaArchivos::abrir(const wchar_t* ruta, unsigned long acceso, unsigned long compartir,
                                  unsigned long disposicion, unsigned long banderas) {
  HANDLE h = CreateFileW(ruta, acceso, compartir, nullptr, disposicion, banderas, nullptr);
  // The normalisation lets callers compare against sin_descriptor alone.
  return h == INVALID_HANDLE_VALUE ? nullptr : h;
}
bool SistemaArchivos::leer(Descriptor h, void* destino, unsigned long cuantos, unsigned long* leidos) {
  return ReadFile(h, destino, cuantos, leidos, nullptr) != 0;
}
bool SistemaArchivos::escribir(Descriptor h, const void* origen, unsigned long cuantos, unsigned long* escritos) {
  return WriteFile(h, origen, cuantos, escritos, nullptr) != 0;
}
bool SistemaArchivos::sincronizar(Descriptor h) { return FlushFileBuffers(h) != 0; }
bool SistemaArchivos::cerrar(Descriptor h) { return CloseHandle(h) != 0; }
bool SistemaArchivos::renombrar(const wchar_t* desde, const wchar_t* hacia) {
  return MoveFileExW(desde, hacia, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
}
bool SistemaArchivos::bloquear(Descriptor h) {
  // A zeroed OVERLAPPED starts the range at offset 0. With MAXDWORD as both halves of the length,
  // the lock covers 2^64 - 1 bytes.
  OVERLAPPED desde_cero{};
  return LockFileEx(h, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, MAXDWORD, MAXDWORD, &desde_cero) != 0;
}
bool SistemaArchivos::borrar(const wchar_t* ruta) { return DeleteFileW(ruta) != 0; }
bool SistemaArchivos::estado(Descriptor h, EstadoArchivo* e) {
  // GetFileType returns FILE_TYPE_UNKNOWN both on failure and for an unknown type; clearing the
  // code first tells the two apart.
  SetLastError(NO_ERROR);
  e->tipo = GetFileType(h);
  if (e->tipo == FILE_TYPE_UNKNOWN && GetLastError() != NO_ERROR) return false;
  // A pipe or a device gets only tipo, and its other fields keep their defaults.
  if (e->tipo != FILE_TYPE_DISK) return true;
  BY_HANDLE_FILE_INFORMATION info{};
  if (!GetFileInformationByHandle(h, &info)) return false;
  e->atributos = info.dwFileAttributes;
  // The high and low halves are joined: high 1 and low 0 make 4294967296 bytes.
  e->largo = (std::uint64_t{info.nFileSizeHigh} << 32) | info.nFileSizeLow;
  e->volumen = info.dwVolumeSerialNumber;
  // The volume's serial number together with this index tells whether two handles refer to the
  // same file.
  e->indice = (std::uint64_t{info.nFileIndexHigh} << 32) | info.nFileIndexLow;
  FILE_STANDARD_INFO estandar{};
  // When the extended query fails, the flag is false rather than the whole call failing.
  e->borrado_pendiente = GetFileInformationByHandleEx(h, FileStandardInfo, &estandar, sizeof estandar) &&
                         estandar.DeletePending;
  return true;
}
long SistemaArchivos::carpeta_conocida(const _GUID& id, wchar_t** ruta) {
  // The HRESULT is passed back as a long, so a negative value is a failure.
  return SHGetKnownFolderPath(id, 0, nullptr, ruta);
}
void SistemaArchivos::liberar(void* memoria) { CoTaskMemFree(memoria); }
void SistemaArchivos::esperar(unsigned long milisegundos) { Sleep(milisegundos); }

SistemaArchivos& sistema_real() {
  static SistemaArchivos real;
  return real;
}

}  // namespace tarvelo
