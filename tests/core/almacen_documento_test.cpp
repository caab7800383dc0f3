/*
 * Tests the JSON form of a Libro. escribir_libro appends a text in a fixed layout, indented by two
 * spaces. leer_libro rebuilds a Libro from the tree that ArbolJson::analizar returns, and reports
 * a failure as a text in a fixed form. The tests pin the exact bytes that are written. They check
 * a round trip through the extremes of every integer type and every date-time form. They check how
 * the reader treats keys that are missing, unknown, written twice or of the wrong type. A record
 * may be read as an object by key or as an array by position, and an enumeration as a name or as
 * an object with one key.
 */
#include "almacen/documento.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

using namespace tarvelo;
using namespace std::chrono;

namespace {

// escribir_libro appends to its second argument, so it starts from an empty string here.
std::string escribir(const Libro& l) {
  std::string s;
  escribir_libro(l, s);
  return s;
}

// The text is parsed into a tree and then read as a book. A parse failure is reported as a test
// failure, since every document here is meant to be valid JSON. The parser's error is then
// returned, so the caller still sees a failed result.
ResultadoDatos<Libro> leer(std::string texto) {
  auto arbol = ArbolJson::analizar(TextoGrande(texto));
  if (!arbol) {
    ADD_FAILURE() << "not JSON: " << arbol.error().texto() << "\n" << texto;
    return std::move(arbol).error();
  }
  return leer_libro(arbol.valor().raiz());
}

// On success it returns "(read fine)" instead of an error text, so an EXPECT against an expected
// error shows clearly when a document was accepted.
std::string error_de(std::string texto) {
  auto r = leer(texto);
  return r ? "(read fine)" : r.error().texto();
}

FechaHora fh(Fecha f, unsigned h, unsigned m, unsigned s, std::uint32_t nanos = 0) {
  // Hours, minutes and seconds are joined into a second of the day. For example, 14:30:00 gives
  // 52200, and the nanoseconds stay apart.
  return FechaHora{f, h * 3600 + m * 60 + s, nanos};
}

constexpr Fecha dic16 = year{2025} / 12 / 16;

// Two spaces for each level, one key per line, and empty lists written as [] on the key's own
// line.
const char* const texto_libro_nuevo = R"({
  "version": 2,
  "ultimo_id": 2,
  "nombre_ella": "Ella",
  "nombre_yo": "Yo",
  "cuentas": [
    {
      "id": 1,
      "nombre": "Efectivo",
      "tipo": "Efectivo",
      "dueno": "Ella"
    },
    {
      "id": 2,
      "nombre": "Efectivo",
      "tipo": "Efectivo",
      "dueno": "Yo"
    }
  ],
  "gastos": [],
  "ingresos": [],
  "deudas": [],
  "ajustes": [],
  "pases": []
})";

TEST(EscribirLibro, LibroNuevoEsElTextoExacto) {
  const std::string t = escribir(libro_nuevo());
  EXPECT_EQ(t, texto_libro_nuevo);
  // 389 bytes and 24 line breaks: the text ends at the last "}" with no newline after it.
  EXPECT_EQ(t.size(), 389u);
  EXPECT_EQ(std::count(t.begin(), t.end(), '\n'), 24);  // 25 lines, none after the last "}"
}

TEST(EscribirLibro, AgregaAlFinalDeLoQueYaHabia) {
  std::string s = "previo";
  escribir_libro(libro_nuevo(), s);
  // Whatever is already in the string is kept, and the book is written after it.
  EXPECT_EQ(s, std::string("previo") + texto_libro_nuevo);
}

// One record of every kind, the extremes of each integer type, every date-time form.
Libro libro_completo() {
  // Every Deuda field is used once, whether empty or full. The years 33, -1 and 10000 check the
  // year's padding and sign. The nanoseconds 500'000'000, 1000 and 123456789 check how long the
  // written fraction is.
  Libro l = libro_nuevo();
  l.ultimo_id = 20;
  l.nombre_ella = "Ana";
  l.cuentas[1] = Cuenta{3, "Visa", TipoCuenta::Tarjeta, Persona::Yo};
  l.gastos = {Gasto{4, fh(dic16, 14, 30, 0), "Súper", "", {Parte{1, 150000}}, 50000}};
  // INT64_MAX is kept as an exact integer in the text, not as a floating number.
  l.ingresos = {Ingreso{5, fh(year{2025} / 12 / 1, 9, 0, 0, 500'000'000), 1, TipoIngreso::SaldoInicial,
                        INT64_MAX, ""}};
  // Its vence, gasto_id, entro_a and tarjeta are empty, and each is written as null.
  Deuda simple{6, fh(dic16, 14, 30, 0), "Visa", "Súper", 150000, {}, {}, {}, {}, 1, 0, {}};
  Deuda completa{7,        fh(dic16, 0, 0, 0), "Juan", "", 0, year{2026} / 1 / 10, 4, 1, 3, UINT32_MAX, 2,
                 {Pago{8, fh(year{2025} / 12 / 20, 0, 0, 0, 1000), 1, 1}}};
  l.deudas = {simple, completa};
  l.ajustes = {Ajuste{9, fh(year{33} / 2 / 3, 23, 59, 59, 123456789), 1, INT64_MIN},
               Ajuste{10, fh(year{-1} / 3 / 4, 1, 2, 3), 1, -5}};
  // UINT64_MAX is an id, so ids must go through the whole u64 range.
  l.pases = {Pase{UINT64_MAX, fh(year{10000} / 1 / 1, 0, 0, 0), 1, 2, 1}};
  return l;
}

const char* const texto_completo = R"({
  "version": 2,
  "ultimo_id": 20,
  "nombre_ella": "Ana",
  "nombre_yo": "Yo",
  "cuentas": [
    {
      "id": 1,
      "nombre": "Efectivo",
      "tipo": "Efectivo",
      "dueno": "Ella"
    },
    {
      "id": 3,
      "nombre": "Visa",
      "tipo": "Tarjeta",
      "dueno": "Yo"
    }
  ],
  "gastos": [
    {
      "id": 4,
      "fecha": "2025-12-16T14:30:00",
      "detalle": "Súper",
      "lugar": "",
      "salio": [
        {
          "cuenta": 1,
          "monto": 150000
        }
      ],
      "prestado": 50000
    }
  ],
  "ingresos": [
    {
      "id": 5,
      "fecha": "2025-12-01T09:00:00.500",
      "cuenta": 1,
      "tipo": "SaldoInicial",
      "monto": 9223372036854775807,
      "nota": ""
    }
  ],
  "deudas": [
    {
      "id": 6,
      "fecha": "2025-12-16T14:30:00",
      "acreedor": "Visa",
      "motivo": "Súper",
      "monto": 150000,
      "vence": null,
      "gasto_id": null,
      "entro_a": null,
      "tarjeta": null,
      "cuotas": 1,
      "cuotas_previas": 0,
      "pagos": []
    },
    {
      "id": 7,
      "fecha": "2025-12-16T00:00:00",
      "acreedor": "Juan",
      "motivo": "",
      "monto": 0,
      "vence": "2026-01-10",
      "gasto_id": 4,
      "entro_a": 1,
      "tarjeta": 3,
      "cuotas": 4294967295,
      "cuotas_previas": 2,
      "pagos": [
        {
          "id": 8,
          "fecha": "2025-12-20T00:00:00.000001",
          "monto": 1,
          "de": 1
        }
      ]
    }
  ],
  "ajustes": [
    {
      "id": 9,
      "fecha": "0033-02-03T23:59:59.123456789",
      "cuenta": 1,
      "monto": -9223372036854775808
    },
    {
      "id": 10,
      "fecha": "-0001-03-04T01:02:03",
      "cuenta": 1,
      "monto": -5
    }
  ],
  "pases": [
    {
      "id": 18446744073709551615,
      "fecha": "+10000-01-01T00:00:00",
      "de": 1,
      "a": 2,
      "monto": 1
    }
  ]
})";

TEST(EscribirLibro, CadaRegistroConSusClavesEnOrdenYSuSangria) {
  EXPECT_EQ(escribir(libro_completo()), texto_completo);
}

// The book read back must equal the one built, and writing it again must give the same bytes. So
// no field is lost or changed in the round trip.
TEST(LeerLibro, LoEscritoSeLeeIgualYSeVuelveAEscribirIgual) {
  auto leido = leer(texto_completo);
  ASSERT_TRUE(leido) << leido.error().texto();
  EXPECT_EQ(leido.valor(), libro_completo());
  EXPECT_EQ(escribir(leido.valor()), texto_completo);
}

TEST(EscribirLibro, TextosRarosSeEscapanSoloDondeHaceFalta) {
  Libro l = libro_nuevo();
  // The literal is split after "\x01" and "\x1f" so that the following letters are not read as
  // more hex digits. The NUL is appended as a char because inside a literal it would end the C
  // string.
  l.nombre_yo = std::string("a\"b\\c\td\x01" "e\x1f" "fñ\x7f/\b\f\n\r") + '\0' + "z";
  const std::string t = escribir(l);
  const std::string linea = "\n  \"nombre_yo\": \"a\\\"b\\\\c\\td\\u0001e\\u001ffñ\x7f/\\b\\f\\n\\r\\u0000z\",\n";
  EXPECT_NE(t.find(linea), std::string::npos) << t;
  auto leido = leer(t);
  ASSERT_TRUE(leido) << leido.error().texto();
  EXPECT_EQ(leido.valor().nombre_yo, l.nombre_yo);
}

TEST(LeerLibro, LasClavesQueFaltanTomanLosValoresDelLibroNuevo) {
  auto solo_version = leer(R"({"version": 2})");
  ASSERT_TRUE(solo_version);
  EXPECT_EQ(solo_version.valor(), libro_nuevo());

  // Keys that are left out, "cuentas" among them, keep libro_nuevo's values. The keys that are
  // present override them.
  auto sin_cuentas = leer(R"({"version": 2, "ultimo_id": 40, "nombre_ella": "Ana", "gastos": []})");
  ASSERT_TRUE(sin_cuentas);
  Libro esperado = libro_nuevo();
  esperado.ultimo_id = 40;
  esperado.nombre_ella = "Ana";
  EXPECT_EQ(sin_cuentas.valor(), esperado);

  // A list that is present replaces the new book's, even when empty.
  auto cuentas_vacias = leer(R"({"version": 2, "cuentas": []})");
  ASSERT_TRUE(cuentas_vacias);
  EXPECT_TRUE(cuentas_vacias.valor().cuentas.empty());
}

TEST(LeerLibro, DeudaSinClavesOpcionales) {
  auto r = leer(R"({"deudas": [{"id": 6, "fecha": "2025-12-16T10:00:00", "acreedor": "Juan", "motivo": "",
                                "monto": 100, "pagos": []}]})");
  ASSERT_TRUE(r) << r.error().texto();
  const Deuda& d = r.valor().deudas.at(0);
  EXPECT_EQ(d, (Deuda{6, fh(dic16, 10, 0, 0), "Juan", "", 100, {}, {}, {}, {}, 1, 0, {}}));
}

TEST(LeerLibro, ClavesDesconocidasSeSaltanYLasRepetidasValenLaUltima) {
  // The "no" string in the first ultimo_id never reaches the u64 reader, because only the last of
  // the two duplicate keys is read. Unknown keys are skipped, however deeply they nest.
  auto r = leer(R"({"app2": {"x": [1, {"y": null}]}, "ultimo_id": "no", "ultimo_id": 7,
                   "cuentas": [{"id": 9, "extra": true, "nombre": "Caja", "tipo": "Banco", "dueno": "Yo",
                                "nombre": "Caja fuerte"}]})");
  ASSERT_TRUE(r) << r.error().texto();
  EXPECT_EQ(r.valor().ultimo_id, 7u);
  ASSERT_EQ(r.valor().cuentas.size(), 1u);
  EXPECT_EQ(r.valor().cuentas[0], (Cuenta{9, "Caja fuerte", TipoCuenta::Banco, Persona::Yo}));
  // Key names are matched exactly: "Nombre" names no field.
  EXPECT_EQ(error_de(R"({"cuentas": [{"id": 9, "Nombre": "Caja", "tipo": "Banco", "dueno": "Yo"}]})"),
            "missing field `nombre`");
}

TEST(LeerLibro, EnumeracionesComoNombreOObjetoDeUnaClave) {
  auto cuenta = [](const std::string& tipo, const std::string& dueno) {
    return R"({"cuentas": [{"id": 1, "nombre": "C", "tipo": )" + tipo + R"(, "dueno": )" + dueno + "}]}";
  };
  // An enumeration can be written as its name, or as an object with that name as its only key and
  // null as its value.
  auto r = leer(cuenta(R"({"Banco": null})", R"("Yo")"));
  ASSERT_TRUE(r) << r.error().texto();
  EXPECT_EQ(r.valor().cuentas[0].tipo, TipoCuenta::Banco);
  EXPECT_EQ(r.valor().cuentas[0].dueno, Persona::Yo);
  auto r2 = leer(cuenta(R"("Billetera")", R"({"Ella": null})"));
  ASSERT_TRUE(r2) << r2.error().texto();
  EXPECT_EQ(r2.valor().cuentas[0].tipo, TipoCuenta::Billetera);
  EXPECT_EQ(r2.valor().cuentas[0].dueno, Persona::Ella);
  // A key written twice is one member with its last value.
  auto r3 = leer(cuenta(R"({"Banco": 1, "Banco": null})", R"("Yo")"));
  ASSERT_TRUE(r3) << r3.error().texto();
  EXPECT_EQ(r3.valor().cuentas[0].tipo, TipoCuenta::Banco);

  struct Caso {
    std::string tipo, dueno, error;
  };
  // The object form needs exactly one distinct key with a null value. A second, different key
  // fails as "a single key"; a duplicate of the same key counts once, with its last value. Names
  // are case-sensitive.
  const Caso casos[] = {
      {R"({"Banco": 1})", R"("Yo")", "invalid type: integer `1`, expected unit"},
      {R"({"Banco": null, "Banco": 1})", R"("Yo")", "invalid type: integer `1`, expected unit"},
      {"{}", R"("Yo")", "invalid value: map, expected map with a single key"},
      {R"({"Banco": null, "Tarjeta": null})", R"("Yo")", "invalid value: map, expected map with a single key"},
      {R"("banco")", R"("Yo")", "unknown variant `banco`, expected one of `Efectivo`, `Banco`, `Billetera`, `Tarjeta`"},
      {R"({"Cheque": null})", R"("Yo")", "unknown variant `Cheque`, expected one of `Efectivo`, `Banco`, `Billetera`, `Tarjeta`"},
      {"3", R"("Yo")", "invalid type: integer `3`, expected string or map"},
      {"null", R"("Yo")", "invalid type: null, expected string or map"},
      {R"("Banco")", R"("Nadie")", "unknown variant `Nadie`, expected `Ella` or `Yo`"},
      {R"("Banco")", R"(["Yo"])", "invalid type: sequence, expected string or map"},
  };
  for (const auto& c : casos) EXPECT_EQ(error_de(cuenta(c.tipo, c.dueno)), c.error) << c.tipo << " " << c.dueno;

  // An Ingreso may be a six-element array, in the order id, fecha, cuenta, tipo, monto, nota, and
  // its tipo may use the object form.
  auto ingreso = leer(R"({"ingresos": [[5, "2025-12-16T10:00:00", 1, {"SaldoInicial": null}, 10, ""]]})");
  ASSERT_TRUE(ingreso) << ingreso.error().texto();
  EXPECT_EQ(ingreso.valor().ingresos[0].tipo, TipoIngreso::SaldoInicial);
  EXPECT_EQ(error_de(R"({"ingresos": [[5, "2025-12-16T10:00:00", 1, "Regalo", 10, ""]]})"),
            "unknown variant `Regalo`, expected one of `Sueldo`, `Otro`, `SaldoInicial`");
}

TEST(LeerLibro, EnterosFueraDeSuTipoONoEnterosSeRechazan) {
  auto ajuste = [](const std::string& id, const std::string& monto) {
    return R"({"ajustes": [{"id": )" + id + R"(, "fecha": "2025-12-16T10:00:00", "cuenta": 1, "monto": )" + monto +
           "}]}";
  };
  struct Caso {
    std::string id, monto, error;
  };
  // Integers are checked against each field's type: ids are u64 and amounts are i64. A number with
  // a decimal point or an exponent fails even when its value is whole, and strings, booleans and
  // null never pass as numbers.
  const Caso casos[] = {
      {"1", "1.0", "invalid type: floating point `1.0`, expected i64"},
      {"1", "1e2", "invalid type: floating point `1e2`, expected i64"},
      {"-1", "1", "invalid value: integer `-1`, expected u64"},
      {"18446744073709551616", "1", "invalid value: integer `18446744073709551616`, expected u64"},
      {"1", "9223372036854775808", "invalid value: integer `9223372036854775808`, expected i64"},
      {"1", "-9223372036854775809", "invalid value: integer `-9223372036854775809`, expected i64"},
      {"\"1\"", "1", "invalid type: string \"1\", expected u64"},
      {"true", "1", "invalid type: boolean `true`, expected u64"},
      {"null", "1", "invalid type: null, expected u64"},
  };
  for (const auto& c : casos) EXPECT_EQ(error_de(ajuste(c.id, c.monto)), c.error) << c.id << " " << c.monto;

  // The largest u64 id and a negative amount are accepted together, so each field is checked
  // against its own type.
  auto negativo = leer(ajuste("18446744073709551615", "-5"));
  ASSERT_TRUE(negativo) << negativo.error().texto();
  EXPECT_EQ(negativo.valor().ajustes[0].id, UINT64_MAX);
  EXPECT_EQ(negativo.valor().ajustes[0].monto, -5);

  // The tenth position, cuotas, is a u32, so 2^32 fails. The error text names the number as it was
  // written.
  EXPECT_EQ(error_de(R"({"deudas": [[1, "2025-12-16T10:00:00", "a", "m", 1, null, null, null, null, 4294967296, 0, []]]})"),
            "invalid value: integer `4294967296`, expected u32");
  EXPECT_EQ(error_de(R"({"version": -2})"), "invalid value: integer `-2`, expected u32");
  EXPECT_EQ(error_de(R"({"cuentas": [{"id": 1, "nombre": 5, "tipo": "Banco", "dueno": "Yo"}]})"),
            "invalid type: integer `5`, expected a string");
  EXPECT_EQ(error_de(R"({"nombre_ella": null})"), "invalid type: null, expected a string");
}

TEST(LeerLibro, FechasConYSinFraccion) {
  struct Caso {
    std::string texto;
    FechaHora esperada;
  };
  // The fraction may have 1 to 9 digits. Digits past the ninth are dropped without rounding, so
  // "...1234567899" gives 123456789 ns. Years beyond four digits carry a sign.
  const Caso casos[] = {
      {"2025-12-16T14:30:00", fh(dic16, 14, 30, 0)},
      {"2025-12-16T23:59:59.5", fh(dic16, 23, 59, 59, 500'000'000)},
      {"2025-12-16T00:00:00.000001", fh(dic16, 0, 0, 0, 1000)},
      {"2025-12-16T00:00:00.123456789", fh(dic16, 0, 0, 0, 123456789)},
      {"2025-12-16T00:00:00.1234567899", fh(dic16, 0, 0, 0, 123456789)},
      {"2024-02-29T00:00:00", fh(year{2024} / 2 / 29, 0, 0, 0)},
      {"+10000-01-01T00:00:00", fh(year{10000} / 1 / 1, 0, 0, 0)},
      {"-0001-12-31T00:00:00", fh(year{-1} / 12 / 31, 0, 0, 0)},
  };
  for (const auto& c : casos) {
    auto r = leer(R"({"pases": [[1, ")" + c.texto + R"(", 1, 2, 3]]})");
    ASSERT_TRUE(r) << c.texto << ": " << r.error().texto();
    EXPECT_EQ(r.valor().pases[0].fecha, c.esperada) << c.texto;
  }
}

TEST(LeerLibro, FechasQueNoSeEntiendenDanLaRazonDelLector) {
  struct Caso {
    std::string valor, error;
  };
  // The date must be real: 2025 is not a leap year, and hours stop at 23. The form must be exact:
  // seconds are required, no zone suffix is allowed, the T must be uppercase and the year needs
  // four digits.
  const Caso casos[] = {
      {R"("2025-13-01T00:00:00")", "input is out of range"},
      {R"("2025-02-29T00:00:00")", "input is out of range"},
      {R"("2025-12-16T24:00:00")", "input is out of range"},
      {R"("2025-12-16T10:60:00")", "input is out of range"},
      {R"("2025-12-16")", "premature end of input"},
      {R"("2025-12-16T10:00")", "premature end of input"},
      {R"("2025-12-16T10:00:00.")", "premature end of input"},
      {R"("2025-12-16T10:00:00Z")", "trailing input"},
      {R"("2025-12-16t10:00:00")", "input contains invalid characters"},
      {R"("25-12-16T10:00:00")", "input contains invalid characters"},
      {"20251216", "invalid type: integer `20251216`, expected a formatted date and time string"},
  };
  for (const auto& c : casos) {
    EXPECT_EQ(error_de(R"({"pases": [[1, )" + c.valor + ", 1, 2, 3]]}"), c.error) << c.valor;
  }
  const std::string deuda = R"({"deudas": [{"id": 1, "fecha": "2025-12-16T10:00:00", "acreedor": "a", "motivo": "",
                                            "monto": 1, "pagos": [], "vence": )";
  // vence is a date only, so a full date-time has text left over after the date.
  EXPECT_EQ(error_de(deuda + R"("2025-12-16T10:00:00"}]})"), "trailing input");
  EXPECT_EQ(error_de(deuda + "7}]}"), "invalid type: integer `7`, expected a formatted date string");
  auto sin_vence = leer(deuda + "null}]}");
  ASSERT_TRUE(sin_vence);
  EXPECT_FALSE(sin_vence.valor().deudas[0].vence.has_value());
}

TEST(LeerLibro, RegistrosComoArreglos) {
  // Array and object forms can be mixed in one list. Pagos nested inside a debt array may be
  // arrays too.
  auto r = leer(R"({"cuentas": [[3, "Efectivo", "Banco", "Yo"], {"id": 4, "nombre": "B", "tipo": "Tarjeta", "dueno": "Ella"}],
                   "deudas": [[6, "2025-12-16T10:00:00", "Juan", "", 100, null, null, null, null, 3, 1,
                               [[8, "2025-12-16T11:00:00", 50, 3]]]]})");
  ASSERT_TRUE(r) << r.error().texto();
  EXPECT_EQ(r.valor().cuentas[0], (Cuenta{3, "Efectivo", TipoCuenta::Banco, Persona::Yo}));
  EXPECT_EQ(r.valor().cuentas[1], (Cuenta{4, "B", TipoCuenta::Tarjeta, Persona::Ella}));
  EXPECT_EQ(r.valor().deudas[0], (Deuda{6, fh(dic16, 10, 0, 0), "Juan", "", 100, {}, {}, {}, {}, 3, 1,
                                        {Pago{8, fh(dic16, 11, 0, 0), 50, 3}}}));
}

TEST(LeerLibro, CadaFormaDeErrorDaSuTexto) {
  const std::string f = "\"2025-12-16T10:00:00\"";
  const std::string deuda11 = "[1, " + f + R"(, "a", "m", 1, null, null, null, null, 1, 0])";
  const std::string deuda5 = "[1, " + f + R"(, "a", "m", 1])";
  struct Caso {
    std::string documento, error;
  };
  // A short array names the struct and how many elements it expects. A long array asks for fewer
  // elements. A value that is neither an array nor an object names the struct it should have been.
  const Caso casos[] = {
      {R"({"cuentas": [[3, "Efectivo", "Banco"]]})", "invalid length 3, expected struct Cuenta with 4 elements"},
      {R"({"cuentas": [[3, "Efectivo", "Banco", "Yo", 1]]})", "invalid length 5, expected fewer elements in array"},
      {R"({"gastos": [[1, )" + f + R"(, "d", "l", []]]})", "invalid length 5, expected struct Gasto with 6 elements"},
      {R"({"gastos": [[1, )" + f + R"(, "d", "l", [[1]], 0]]})", "invalid length 1, expected struct Parte with 2 elements"},
      {R"({"ingresos": [[]]})", "invalid length 0, expected struct Ingreso with 6 elements"},
      {R"({"deudas": [)" + deuda11 + "]}", "invalid length 11, expected struct Deuda with 12 elements"},
      {R"({"deudas": [)" + deuda5 + "]}", "invalid length 5, expected struct Deuda with 12 elements"},
      {R"({"deudas": [[1, )" + f + R"(, "a", "m", 1, null, null, null]]})",
       "invalid length 11, expected struct Deuda with 12 elements"},
      {R"({"ajustes": [[1, )" + f + "]]}", "invalid length 2, expected struct Ajuste with 4 elements"},
      {R"({"pases": [[1, )" + f + ", 1, 2]]}", "invalid length 4, expected struct Pase with 5 elements"},
      {R"({"deudas": [[1, )" + f + R"(, "a", "m", 1, null, null, null, null, 1, 0, [[1, )" + f + ", 5]]]]}",
       "invalid length 3, expected struct Pago with 4 elements"},
      {R"({"deudas": [{"id": 1, "fecha": )" + f + R"(, "acreedor": "a", "motivo": "", "monto": 1}]})",
       "missing field `pagos`"},
      {R"({"deudas": [{"id": 1, "fecha": )" + f + R"(, "motivo": "", "pagos": []}]})", "missing field `acreedor`"},
      {R"({"cuentas": {}})", "invalid type: map, expected a sequence"},
      {R"({"pases": null})", "invalid type: null, expected a sequence"},
      {R"({"cuentas": [5]})", "invalid type: integer `5`, expected struct Cuenta"},
      {R"({"gastos": ["x"]})", "invalid type: string \"x\", expected struct Gasto"},
      {R"({"gastos": [[1, )" + f + R"(, "d", "l", [true], 0]]})", "invalid type: boolean `true`, expected struct Parte"},
      {R"({"deudas": [1.5]})", "invalid type: floating point `1.5`, expected struct Deuda"},
      {R"({"deudas": [{"id": 1, "fecha": )" + f + R"(, "acreedor": "a", "motivo": "", "monto": 1, "pagos": [null]}]})",
       "invalid type: null, expected struct Pago"},
      {R"({"ingresos": [{}]})", "missing field `id`"},
      // Values are read in document order; missing keys only after the whole object.
      {R"({"cuentas": [{"nombre": 5}]})", "invalid type: integer `5`, expected a string"},
      {R"({"cuentas": [{"id": 1, "nombre": "a", "tipo": "Banco", "dueno": "Yo"}, 7, {"id": "x"}]})",
       "invalid type: integer `7`, expected struct Cuenta"},
  };
  for (const auto& c : casos) EXPECT_EQ(error_de(c.documento), c.error) << c.documento;
}

TEST(LeerLibro, SoloDesdeUnObjeto) {
  // The root must be an object; an empty array is refused with the same kind of text as a mistyped
  // record.
  auto arbol = ArbolJson::analizar("[]");
  ASSERT_TRUE(arbol);
  auto r = leer_libro(arbol.valor().raiz());
  ASSERT_FALSE(r);
  EXPECT_EQ(r.error().texto(), "invalid type: sequence, expected struct Libro");
}

}  // namespace
