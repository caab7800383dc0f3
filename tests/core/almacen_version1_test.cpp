/*
 * Tests the reading of version-1 documents: text is parsed into a JSON tree, read as a version-1
 * record set, and migrated into a current `Libro` whose two new cash accounts replace each person
 * field. Records may come as objects with named fields or as positional arrays at every level, and
 * mismatches are reported with their exact text. The last test checks that the migration refuses a
 * `ultimo_id` that leaves no room for the two new account ids.
 */
#include "almacen/version1.hpp"

#include <gtest/gtest.h>

#include <string>

using namespace tarvelo;
using namespace std::chrono;

namespace {

// Fails the test and returns the parse error when the text is not JSON, so a malformed fixture is
// not mistaken for a reader refusal.
ResultadoDatos<Libro> convertir(const std::string& texto) {
  auto arbol = ArbolJson::analizar(TextoGrande(texto));
  if (!arbol) {
    ADD_FAILURE() << "not JSON: " << arbol.error().texto() << "\n" << texto;
    return std::move(arbol).error();
  }
  return leer_documento_v1(arbol.valor().raiz());
}

// Collapses success into a fixed marker so each rejection case can be checked with a single string
// comparison.
std::string error_de(const std::string& texto) {
  auto r = convertir(texto);
  return r ? "(read fine)" : r.error().texto();
}

constexpr Fecha dic16 = year{2025} / 12 / 16;
// Whole hours after midnight on the fixture date; for example, a_las(10) is 36000 seconds,
// matching "2025-12-16T10:00:00".
FechaHora a_las(unsigned h) { return FechaHora{dic16, h * 3600, 0}; }

TEST(Version1, DocumentoVacioDaUnLibroNuevo) {
  // An empty object, an empty top-level array and a bare version all yield the same empty new
  // book.
  for (const char* texto : {"{}", "[]", R"({"version": 1})"}) {
    auto r = convertir(texto);
    ASSERT_TRUE(r) << texto << ": " << r.error().texto();
    EXPECT_EQ(r.valor(), libro_nuevo()) << texto;
  }
}

TEST(Version1, CadaRegistroPasaALasCuentasDeEfectivo) {
  // The input's "cuentas" and "pases" are absent from the expected book, and the unknown "extra"
  // field in one expense is ignored.
  auto r = convertir(R"({
    "version": 1, "ultimo_id": 40, "nombre_ella": " Ana ", "nombre_yo": "Beto",
    "cuentas": [{"id": 1, "nombre": "Banco", "tipo": "Banco", "dueno": "Yo"}],
    "pases": [{"id": 2}],
    "gastos": [
      {"id": 10, "fecha": "2025-12-16T10:00:00", "detalle": "Pan", "lugar": "", "de_ella": 0, "mio": 1500, "prestado": 500},
      {"id": 11, "fecha": "2025-12-16T11:00:00", "detalle": "Luz", "lugar": "x", "de_ella": 0, "mio": 0, "prestado": 0, "extra": 1},
      {"id": 12, "fecha": "2025-12-16T12:00:00", "detalle": "Gas", "lugar": "", "de_ella": 7, "mio": -3, "prestado": 0}
    ],
    "ingresos": [{"id": 13, "fecha": "2025-12-16T13:00:00", "persona": "Yo", "tipo": "SaldoInicial", "monto": 0, "nota": "n"}],
    "deudas": [
      {"id": 14, "fecha": "2025-12-16T14:00:00", "acreedor": "Juan", "motivo": "m", "monto": 900, "vence": "2026-01-10",
       "gasto_id": 99, "entro_a": "Yo", "pagos": [{"id": 15, "fecha": "2025-12-16T15:00:00", "monto": 100, "de": "Ella"}]},
      {"id": 16, "fecha": "2025-12-16T16:00:00", "acreedor": "Ana", "motivo": "", "monto": -1, "entro_a": null, "pagos": []},
      {"id": 17, "fecha": "2025-12-16T17:00:00", "acreedor": "Ana", "motivo": "", "monto": 1, "pagos": []}
    ],
    "ajustes": [{"id": 18, "fecha": "2025-12-16T18:00:00", "persona": {"Ella": null}, "monto": -250}]
  })");
  ASSERT_TRUE(r) << r.error().texto();

  Libro e;
  e.version = 2;
  // `ultimo_id` 40 plus the two new cash accounts gives 41 for Ella, 42 for Yo, and a final 42.
  e.ultimo_id = 42;
  e.nombre_ella = " Ana ";
  e.nombre_yo = "Beto";
  e.cuentas = {Cuenta{41, "Efectivo", TipoCuenta::Efectivo, Persona::Ella},
               Cuenta{42, "Efectivo", TipoCuenta::Efectivo, Persona::Yo}};
  // `de_ella` becomes a part on 41 and `mio` a part on 42. Zero amounts are dropped, so "Luz" has
  // no parts, while the negative -3 is kept.
  e.gastos = {Gasto{10, a_las(10), "Pan", "", {Parte{42, 1500}}, 500},
              Gasto{11, a_las(11), "Luz", "x", {}, 0},
              Gasto{12, a_las(12), "Gas", "", {Parte{41, 7}, Parte{42, -3}}, 0}};
  e.ingresos = {Ingreso{13, a_las(13), 42, TipoIngreso::SaldoInicial, 0, "n"}};
  // entro_a "Yo" maps to 42 and the payment from "Ella" to 41. A null `entro_a` and a missing one
  // both come out empty.
  e.deudas = {Deuda{14, a_las(14), "Juan", "m", 900, year{2026} / 1 / 10, 99, 42, {}, 1, 0, {Pago{15, a_las(15), 100, 41}}},
              Deuda{16, a_las(16), "Ana", "", -1, {}, {}, {}, {}, 1, 0, {}},
              Deuda{17, a_las(17), "Ana", "", 1, {}, {}, {}, {}, 1, 0, {}}};
  // A person written as the object {"Ella": null} is read as Ella, so the adjustment lands on
  // account 41.
  e.ajustes = {Ajuste{18, a_las(18), 41, -250}};
  EXPECT_EQ(r.valor(), e);
}

TEST(Version1, FormaDeArregloEnCadaNivel) {
  // The top-level array holds seven slots: last id, two names, then expenses, incomes, debts and
  // adjustments. The incomes list mixes an object with an array.
  auto arbol = ArbolJson::analizar(R"([7, "Ana", "Beto",
    [[10, "2025-12-16T10:00:00", "Pan", "", 100, 200, 0]],
    [{"id": 13, "fecha": "2025-12-16T13:00:00", "persona": "Ella", "tipo": "Sueldo", "monto": 5, "nota": ""},
     [14, "2025-12-16T14:00:00", "Yo", "Otro", 6, "b"]],
    [[15, "2025-12-16T15:00:00", "Juan", "", 900, null, null, null, [[16, "2025-12-16T16:00:00", 100, "Yo"]]]],
    [[17, "2025-12-16T17:00:00", "Yo", 30]]])");
  ASSERT_TRUE(arbol);
  // Stops before migration, so the expected values still carry `Persona` rather than account ids.
  auto v1 = leer_v1_posicional(arbol.valor().raiz());
  ASSERT_TRUE(v1) << v1.error().texto();

  V1 e;
  e.ultimo_id = 7;
  e.nombre_ella = "Ana";
  e.nombre_yo = "Beto";
  e.gastos = {GastoV1{10, a_las(10), "Pan", "", 100, 200, 0}};
  e.ingresos = {IngresoV1{13, a_las(13), Persona::Ella, TipoIngreso::Sueldo, 5, ""},
                IngresoV1{14, a_las(14), Persona::Yo, TipoIngreso::Otro, 6, "b"}};
  e.deudas = {DeudaV1{15, a_las(15), "Juan", "", 900, {}, {}, {}, {PagoV1{16, a_las(16), 100, Persona::Yo}}}};
  e.ajustes = {AjusteV1{17, a_las(17), Persona::Yo, 30}};
  EXPECT_EQ(v1.valor(), e);

  // The top-level array may end early; what it leaves out takes the defaults.
  auto corto = convertir(R"([40, "Ana"])");
  ASSERT_TRUE(corto) << corto.error().texto();
  EXPECT_EQ(corto.valor().nombre_ella, "Ana");
  EXPECT_EQ(corto.valor().nombre_yo, "Yo");
  // The second cash account is 40 + 2, even though the array ended after the first name.
  EXPECT_EQ(corto.valor().cuentas.at(1).id, 42u);
}

TEST(Version1, DocumentosQueNoEncajanSeRechazanConSuTexto) {
  const std::string f = "\"2025-12-16T10:00:00\"";
  struct Caso {
    std::string documento, error;
  };
  // A debt array of 8 or 5 elements is refused, unlike a short top-level array, and 10 is refused
  // as too many. A top-level array of 8 elements is likewise refused.
  const Caso casos[] = {
      {R"({"nombre_ella": null})", "invalid type: null, expected a string"},
      {R"({"gastos": null})", "invalid type: null, expected a sequence"},
      {R"({"ultimo_id": -1})", "invalid value: integer `-1`, expected u64"},
      {R"({"gastos": [{"id": 1, "fecha": )" + f + R"(, "detalle": "d", "lugar": "", "mio": 1, "prestado": 0}]})",
       "missing field `de_ella`"},
      {R"({"gastos": [[1, )" + f + R"(, "d", "", 1, 2]]})", "invalid length 6, expected struct GastoV1 with 7 elements"},
      {R"({"ingresos": [[1, )" + f + R"(, "Yo", "Sueldo", 1]]})", "invalid length 5, expected struct IngresoV1 with 6 elements"},
      {R"({"ingresos": [[1, )" + f + R"(, "Nadie", "Sueldo", 1, ""]]})", "unknown variant `Nadie`, expected `Ella` or `Yo`"},
      {R"({"deudas": [[1, )" + f + R"(, "a", "m", 1, null, null, null]]})",
       "invalid length 8, expected struct DeudaV1 with 9 elements"},
      {R"({"deudas": [[1, )" + f + R"(, "a", "m", 1]]})", "invalid length 5, expected struct DeudaV1 with 9 elements"},
      {R"({"deudas": [[1, )" + f + R"(, "a", "m", 1, null, null, null, [], 0]]})",
       "invalid length 10, expected fewer elements in array"},
      {R"({"deudas": [{"id": 1, "fecha": )" + f + R"(, "acreedor": "a", "motivo": "m", "monto": 1}]})",
       "missing field `pagos`"},
      {R"({"deudas": [[1, )" + f + R"(, "a", "m", 1, null, null, "Otro", []]]})",
       "unknown variant `Otro`, expected `Ella` or `Yo`"},
      {R"({"deudas": [[1, )" + f + R"(, "a", "m", 1, null, null, null, [[2, )" + f + ", 5]]]]}",
       "invalid length 3, expected struct PagoV1 with 4 elements"},
      {R"({"ajustes": [[1, )" + f + R"(, "Yo"]]})", "invalid length 3, expected struct AjusteV1 with 4 elements"},
      {R"({"ajustes": ["x"]})", "invalid type: string \"x\", expected struct AjusteV1"},
      {"[0, \"Ella\", \"Yo\", [], [], [], [], []]", "invalid length 8, expected fewer elements in array"},
      {"5", "invalid type: integer `5`, expected struct V1"},
      {"\"datos\"", "invalid type: string \"datos\", expected struct V1"},
      {"null", "invalid type: null, expected struct V1"},
  };
  // The case's document is printed beside any mismatch so the failing entry can be told apart.
  for (const auto& c : casos) EXPECT_EQ(error_de(c.documento), c.error) << c.documento;
}

TEST(Version1, ElUltimoIdentificadorDebeDejarLugarParaLasDosCuentas) {
  V1 justo;
  // UINT64_MAX - 2 is the largest id that fits: the accounts take UINT64_MAX - 1 and UINT64_MAX,
  // with no overflow.
  justo.ultimo_id = UINT64_MAX - 2;
  auto r = migrar_v1(justo);
  ASSERT_TRUE(r) << r.error().texto();
  EXPECT_EQ(r.valor().cuentas.at(0).id, UINT64_MAX - 1);
  EXPECT_EQ(r.valor().cuentas.at(1).id, UINT64_MAX);
  EXPECT_EQ(r.valor().ultimo_id, UINT64_MAX);

  // With one or no ids left, the migration is refused, and the message names the value.
  for (Id u : {UINT64_MAX - 1, UINT64_MAX}) {
    V1 lleno;
    lleno.ultimo_id = u;
    auto rechazo = migrar_v1(lleno);
    ASSERT_FALSE(rechazo) << u;
    EXPECT_EQ(rechazo.error().texto(), "El último identificador de los datos (" + std::to_string(u) +
                                           ") no deja lugar para las dos cuentas de efectivo");
  }
  // 18446744073709551614 is UINT64_MAX - 1, so the same refusal reaches the whole text path
  // through `convertir`.
  EXPECT_FALSE(convertir(R"({"ultimo_id": 18446744073709551614})"));
}

}  // namespace
