// The program file's resources, read back from this test program, which is linked with
// the same resource file: the manifest's settings and the seven PNG sizes of the icon.

#include <windows.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <set>
#include <string>
#include <string_view>

namespace tarvelo {
namespace {

// Looks the resource up in the running program's own module, given by the null module handle, and
// returns its bytes as a view. A failed lookup or load gives an empty view, which the tests treat
// as missing. The view points into the loaded image, so nothing has to be freed.
std::string_view recurso(const wchar_t* nombre, const wchar_t* tipo) {
  HRSRC r = FindResourceW(nullptr, nombre, tipo);
  if (r == nullptr) return {};
  HGLOBAL cargado = LoadResource(nullptr, r);
  if (cargado == nullptr) return {};
  return {static_cast<const char*>(LockResource(cargado)), SizeofResource(nullptr, r)};
}

TEST(Recursos, ElManifiestoPideLoQueElProgramaNecesita) {
  const std::string_view manifiesto = recurso(MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(24));  // RT_MANIFEST
  ASSERT_FALSE(manifiesto.empty()) << "no manifest";
  // Each setting is found as an exact substring, so the manifest's spacing and attribute order
  // must match these strings character for character.
  for (const char* ajuste : {
           R"(<requestedExecutionLevel level="asInvoker" uiAccess="false"/>)",
           R"(<supportedOS Id="{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"/>)",  // Windows 10 and 11
           ">PerMonitorV2</dpiAwareness>",
           ">true/pm</dpiAware>",
           ">SegmentHeap</heapType>",
           R"(name="Microsoft.Windows.Common-Controls" version="6.0.0.0")",
       }) {
    EXPECT_NE(manifiesto.find(ajuste), std::string_view::npos) << ajuste;
  }
}

#pragma pack(push, 2)
// With 2-byte packing the entry takes 14 bytes, as the group resource stores it. Natural alignment
// would pad it to 16 and shift every entry after the first.
struct EntradaGrupo {  // GRPICONDIRENTRY
  std::uint8_t ancho, alto, colores, reservado;
  std::uint16_t planos, bits;
  std::uint32_t bytes;
  std::uint16_t id;
};
#pragma pack(pop)

// Reads four bytes as a big-endian number, the byte order PNG uses for the IHDR width and height;
// bytes 00 00 01 00 give 256.
std::uint32_t grande(const char* p) {
  const auto* b = reinterpret_cast<const unsigned char*>(p);
  return std::uint32_t{b[0]} << 24 | std::uint32_t{b[1]} << 16 | std::uint32_t{b[2]} << 8 | b[3];
}

TEST(Recursos, ElIconoTraeSieteTamanosCadaUnoUnPng) {
  const std::string_view grupo = recurso(L"IDI_ICON1", MAKEINTRESOURCEW(14));  // RT_GROUP_ICON
  ASSERT_GE(grupo.size(), 6u) << "no icon group";
  // The header is three 16-bit words: reserved, type (1 for an icon) and the entry count. It is
  // copied out with memcpy because the resource bytes carry no alignment guarantee.
  std::uint16_t cabecera[3];
  std::memcpy(cabecera, grupo.data(), sizeof cabecera);
  EXPECT_EQ(cabecera[1], 1) << "an icon, not a cursor";
  ASSERT_EQ(cabecera[2], 7);
  // 6 header bytes plus 7 entries of 14 bytes is 104 bytes, so nothing may follow the seventh
  // entry.
  ASSERT_EQ(grupo.size(), 6 + 7 * sizeof(EntradaGrupo));

  std::set<unsigned> lados;
  for (int i = 0; i < 7; ++i) {
    EntradaGrupo e;
    std::memcpy(&e, grupo.data() + 6 + i * sizeof e, sizeof e);
    // A width byte of 0 stands for 256, since one byte holds at most 255.
    const unsigned lado = e.ancho == 0 ? 256 : e.ancho;
    SCOPED_TRACE(lado);
    EXPECT_EQ(e.alto, e.ancho);
    EXPECT_EQ(e.bits, 32);
    const std::string_view imagen = recurso(MAKEINTRESOURCEW(e.id), MAKEINTRESOURCEW(3));  // RT_ICON
    ASSERT_EQ(imagen.size(), e.bytes);
    ASSERT_GE(imagen.size(), 24u);
    EXPECT_EQ(imagen.substr(0, 8), std::string_view("\x89PNG\r\n\x1a\n", 8)) << "not a PNG";
    // Bytes 8 to 11 hold the first chunk's length and bytes 12 to 15 its type. The width follows
    // at 16 and the height at 20, which is why at least 24 bytes are required.
    EXPECT_EQ(imagen.substr(12, 4), "IHDR");
    EXPECT_EQ(grande(imagen.data() + 16), lado);
    EXPECT_EQ(grande(imagen.data() + 20), lado);
    lados.insert(lado);
  }
  // A set also catches a repeated size: seven entries with one side twice would leave only six
  // members.
  EXPECT_EQ(lados, (std::set<unsigned>{16, 24, 32, 48, 64, 128, 256}));
}

}  // namespace
}  // namespace tarvelo
