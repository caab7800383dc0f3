#pragma once
// The system calls that the lock, the reading and the durable write make, behind one
// interface so that a test can make any of them fail. Each mirrors its system's call: on
// Linux -1 with errno set on failure; on Windows false (or no handle, or a failing HRESULT)
// with the code in GetLastError.

#include <cstddef>
#include <cstdint>

#ifdef _WIN32
struct _GUID;
#else
#include <sys/stat.h>
#include <sys/types.h>
#endif

namespace tarvelo {

#ifdef _WIN32
using Descriptor = void*;  // a HANDLE
inline constexpr Descriptor sin_descriptor = nullptr;
using Permisos = unsigned;  // unused: a new file takes the folder's inherited access rights

// What the reading needs to know of an open file.
struct EstadoArchivo {
  unsigned long tipo = 0;        // GetFileType: FILE_TYPE_DISK, _PIPE, _CHAR
  unsigned long atributos = 0;   // FILE_ATTRIBUTE_*
  std::uint64_t largo = 0;
  // Which file it is: the volume's serial number and the file's index on it.
  unsigned long volumen = 0;
  std::uint64_t indice = 0;
  bool borrado_pendiente = false;  // deleted, its name kept until the last handle closes
};
#else
using Descriptor = int;
inline constexpr Descriptor sin_descriptor = -1;
using Permisos = mode_t;
#endif

class SistemaArchivos {
 public:
  virtual ~SistemaArchivos() = default;

#ifdef _WIN32
  // CreateFileW; nullptr (never INVALID_HANDLE_VALUE) on failure.
  virtual Descriptor abrir(const wchar_t* ruta, unsigned long acceso, unsigned long compartir,
                           unsigned long disposicion, unsigned long banderas);
  virtual bool leer(Descriptor h, void* destino, unsigned long cuantos, unsigned long* leidos);  // ReadFile
  virtual bool escribir(Descriptor h, const void* origen, unsigned long cuantos, unsigned long* escritos);
  virtual bool sincronizar(Descriptor h);  // FlushFileBuffers
  virtual bool cerrar(Descriptor h);       // CloseHandle
  virtual bool renombrar(const wchar_t* desde, const wchar_t* hacia);  // MoveFileExW, replacing, write-through
  // LockFileEx: exclusive, failing at once, over the whole 2^64 - 1 bytes.
  virtual bool bloquear(Descriptor h);
  virtual bool borrar(const wchar_t* ruta);  // DeleteFileW: a link is removed, never followed
  virtual bool estado(Descriptor h, EstadoArchivo* e);  // GetFileType and GetFileInformationByHandle
  // SHGetKnownFolderPath with no flags and no token; the string is freed with `liberar`
  // whatever the answer.
  virtual long carpeta_conocida(const _GUID& id, wchar_t** ruta);
  virtual void liberar(void* memoria);  // CoTaskMemFree
  virtual void esperar(unsigned long milisegundos);  // Sleep
#else
  virtual int abrir(const char* ruta, int banderas, mode_t modo);
  virtual ssize_t leer(int fd, void* destino, std::size_t cuantos);
  virtual ssize_t escribir(int fd, const void* origen, std::size_t cuantos);
  virtual int sincronizar(int fd);  // fsync
  virtual int cerrar(int fd);
  virtual int renombrar(const char* desde, const char* hacia);
  virtual int bloquear(int fd, int operacion);  // flock
  virtual int borrar(const char* ruta);          // unlink: a link is removed, never followed
  virtual int estado(int fd, struct stat* st);   // fstat
  virtual int cambiar_modo(int fd, mode_t modo);  // fchmod
  virtual int truncar(int fd, off_t largo);        // ftruncate
#endif
};

// The real system, used unless a test passes another.
SistemaArchivos& sistema_real();

// Closes a descriptor on every way out of a scope, an exception included.
struct CerrarAlSalir {
  SistemaArchivos& so;
  Descriptor fd;
  CerrarAlSalir(SistemaArchivos& s, Descriptor f) : so(s), fd(f) {}
  CerrarAlSalir(const CerrarAlSalir&) = delete;
  CerrarAlSalir& operator=(const CerrarAlSalir&) = delete;
  ~CerrarAlSalir() {
    if (fd != sin_descriptor) so.cerrar(fd);
  }
};

}  // namespace tarvelo
