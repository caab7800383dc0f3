/*
 * Tests the spreadsheet export. armar_csv turns a Libro into one text that starts with BOM, uses
 * semicolons and ends every line with CR LF, and escribir_csv writes that text to a file named
 * after the day, inside a given folder. Amounts are kept in hundredths and come out with a decimal
 * comma. There is one column per account, labelled with its name and its owner's name, then
 * Prestado and Total. Expenses, incomes, adjustments, transfers and debt payments each give a row,
 * and rows are sorted by time. campo_csv quotes a single cell.
 */
#include "almacen/csv.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include "comun/fechas_de_prueba.hpp"
#include "plataforma_ayudas.hpp"

namespace tarvelo {
namespace {

namespace fs = std::filesystem;

// Every armar_csv result starts with this prefix, so the whole-text comparisons put it in front.
const std::string BOM = "\xEF\xBB\xBF";

// A new book with the partners named Ana and Juan, plus Juan's card (account 3).
Libro libro_de_ana_y_juan() {
  // Account 3 is added to libro_nuevo's two cash accounts, ids 1 (Ella) and 2 (Yo). ultimo_id is
  // raised to 3 so that the book's id counter is not behind its highest id.
  Libro l = libro_nuevo();
  l.nombre_ella = "Ana";
  l.nombre_yo = "Juan";
  l.cuentas.push_back(Cuenta{3, "Visa", TipoCuenta::Tarjeta, Persona::Yo});
  l.ultimo_id = 3;
  return l;
}

// The lines after the header, each checked to end in CR LF.
std::vector<std::string> filas(const std::string& csv) {
  // Splits the text on CR LF and drops the first line, so tests compare only the movement rows. A
  // trailing piece that has no CR LF is reported as a test failure and then ignored. An empty text
  // gives an empty vector.
  std::vector<std::string> lineas;
  std::size_t desde = 0;
  while (desde < csv.size()) {
    std::size_t fin = csv.find("\r\n", desde);
    EXPECT_NE(fin, std::string::npos) << "line without CR LF: " << csv.substr(desde);
    if (fin == std::string::npos) break;
    lineas.push_back(csv.substr(desde, fin - desde));
    desde = fin + 2;
  }
  // The guard keeps erase away from an empty vector, for example when the text has no CR LF at
  // all.
  if (!lineas.empty()) lineas.erase(lineas.begin());
  return lineas;
}

TEST(ArmarCsv, SoloElEncabezadoParaUnLibroSinMovimientos) {
  Libro l = libro_de_ana_y_juan();
  // A double quote inside an account name is doubled in the header, and the label is quoted as a
  // whole.
  l.cuentas.push_back(Cuenta{4, "Caja \"grande\"", TipoCuenta::Banco, Persona::Ella});

  EXPECT_EQ(armar_csv(l), BOM +
                              "Fecha;Hora;Movimiento;Detalle;Dónde / a quién;\"Efectivo (Ana)\";\"Efectivo (Juan)\";"
                              "\"Visa (Juan)\";\"Caja \"\"grande\"\" (Ana)\";Prestado;Total\r\n");
}

TEST(ArmarCsv, CadaClaseDeMovimientoDelMasViejoAlMasNuevo) {
  Libro l = libro_de_ana_y_juan();
  // Book order differs from time order on purpose.
  l.gastos.push_back(Gasto{10, FechaHora{dia(2025, 12, 10), 13 * 3600 + 5 * 60 + 59, 0}, "Heladera", "Frávega",
                           {{3, 90000000}}, 0});
  // Worked total: the parts 100000 + 23456 from account 1 give 1234,56, account 2 gives 0,50 and
  // prestado 500000 gives 5000. Total is 1234,56 + 0,50 + 5000 = 6235,06, so prestado counts
  // toward Total.
  l.gastos.push_back(Gasto{13, momento(dia(2025, 12, 1), 8, 30), "Súper", "Coto",
                           {{1, 100000}, {1, 23456}, {2, 50}}, 500000});
  // The debt gives no row of its own. It adds "(12 cuotas)" to the detail of expense 10, and its
  // payment becomes the "Pago de deuda" row, which takes its detail from the motivo and its place
  // from the acreedor.
  l.deudas.push_back(Deuda{11, momento(dia(2025, 12, 10), 13, 5), "Visa", "Heladera", 90000000, std::nullopt,
                           10, std::nullopt, 3, 12, 0,
                           {Pago{12, momento(dia(2025, 12, 15), 9), 7500000, 2}}});
  l.ingresos.push_back(Ingreso{14, momento(dia(2025, 12, 1), 8, 30), 1, TipoIngreso::Sueldo, 150000000, "Diciembre"});
  l.ingresos.push_back(Ingreso{5, momento(dia(2025, 11, 30)), 2, TipoIngreso::SaldoInicial, 1, ""});
  l.ingresos.push_back(Ingreso{15, momento(dia(2025, 12, 5), 18, 45), 2, TipoIngreso::Otro, 100000000, "=venta"});
  // A negative adjustment is shown as "Plata perdida". An adjustment of zero is shown as
  // "Sobrante" with every amount cell and the total left empty.
  l.ajustes.push_back(Ajuste{16, momento(dia(2025, 12, 12), 20), 1, -2550});
  l.ajustes.push_back(Ajuste{17, momento(dia(2025, 12, 12), 21), 2, 0});
  // A transfer gives -1500 and 1500 in the two accounts and an empty Total, because the two cancel
  // out. The transfer from an account to itself leaves every amount cell empty.
  l.pases.push_back(Pase{18, momento(dia(2025, 12, 14), 10), 1, 2, 150000});
  l.pases.push_back(Pase{19, momento(dia(2025, 12, 14), 10), 1, 1, 150000});

  // The expected rows are in time order, and the time is cut to minutes: 13:05:59 is shown as
  // 13:05. Expense 13 comes before income 14 at the same 08:30.
  EXPECT_EQ(filas(armar_csv(l)), (std::vector<std::string>{
      R"c(30/11/2025;00:00;"Ya tenía";"";"";"";"0,01";"";"";"0,01")c",
      R"c(01/12/2025;08:30;"Gasto";"Súper";"Coto";"1234,56";"0,50";"";"5000";"6235,06")c",
      R"c(01/12/2025;08:30;"Sueldo";"Diciembre";"";"1500000";"";"";"";"1500000")c",
      R"c(05/12/2025;18:45;"Otro ingreso";"'=venta";"";"";"1000000";"";"";"1000000")c",
      R"c(10/12/2025;13:05;"Gasto";"Heladera (12 cuotas)";"Frávega";"";"";"900000";"";"900000")c",
      R"c(12/12/2025;20:00;"Plata perdida";"";"";"-25,50";"";"";"";"-25,50")c",
      R"c(12/12/2025;21:00;"Sobrante";"";"";"";"";"";"";"")c",
      R"c(14/12/2025;10:00;"Pase";"Efectivo (Ana) a Efectivo (Juan)";"";"-1500";"1500";"";"";"")c",
      R"c(14/12/2025;10:00;"Pase";"Efectivo (Ana) a Efectivo (Ana)";"";"";"";"";"";"")c",
      R"c(15/12/2025;09:00;"Pago de deuda";"Heladera";"Visa";"";"75000";"";"";"75000")c",
  }));
}

TEST(ArmarCsv, SinCuentasCadaLineaTieneSieteColumnasYElTotalCuentaLasCuentasDesconocidas) {
  Libro l = libro_nuevo();
  l.cuentas.clear();
  // Account 99 does not exist, so it has no column, yet its 500 still counts: Total is (700 + 500)
  // / 100 = 12.
  l.gastos.push_back(Gasto{3, momento(HOY_PRUEBA, 9), "Pan", "", {{1, 700}, {99, 500}}, 0});

  EXPECT_EQ(armar_csv(l), BOM + "Fecha;Hora;Movimiento;Detalle;Dónde / a quién;Prestado;Total\r\n" +
                              R"c(16/12/2025;09:00;"Gasto";"Pan";"";"";"12")c" + "\r\n");
}

TEST(ArmarCsv, EnUnEmpateSigueElOrdenDeLasClasesDelLibroYDecideLaFraccionDeSegundo) {
  Libro l = libro_nuevo();
  const FechaHora misma = momento(HOY_PRUEBA, 12);
  l.gastos.push_back(Gasto{20, misma, "gasto a la misma hora", "", {{1, 100}}, 0});
  l.gastos.push_back(Gasto{21, momento(HOY_PRUEBA, 13), "gasto más nuevo", "", {{1, 100}}, 0});
  l.gastos.push_back(Gasto{22, FechaHora{HOY_PRUEBA, misma.segundo, 1}, "gasto medio instante después", "",
                           {{1, 100}}, 0});
  l.ingresos.push_back(Ingreso{3, misma, 1, TipoIngreso::Otro, 100, "ingreso a la misma hora"});
  l.ingresos.push_back(Ingreso{4, momento(dia(2025, 12, 15), 23, 59), 1, TipoIngreso::Otro, 100, "ingreso de ayer"});

  // At 12:00 the expense comes before the income because expenses come first among the book's
  // classes, whatever the ids. The expense with one extra nanosecond still sorts after both, so
  // the fraction of a second is part of the time.
  EXPECT_EQ(filas(armar_csv(l)), (std::vector<std::string>{
      R"c(15/12/2025;23:59;"Otro ingreso";"ingreso de ayer";"";"1";"";"";"1")c",
      R"c(16/12/2025;12:00;"Gasto";"gasto a la misma hora";"";"1";"";"";"1")c",
      R"c(16/12/2025;12:00;"Otro ingreso";"ingreso a la misma hora";"";"1";"";"";"1")c",
      R"c(16/12/2025;12:00;"Gasto";"gasto medio instante después";"";"1";"";"";"1")c",
      R"c(16/12/2025;13:00;"Gasto";"gasto más nuevo";"";"1";"";"";"1")c",
  }));
}

TEST(ArmarCsv, MuchasFilasDeUnMismoMomentoSiguenElOrdenDeLasClasesDelLibro) {
  // Enough rows that a sort which is not stable reorders them.
  Libro l = libro_nuevo();
  std::vector<std::string> esperado;
  // The ids go down from 100 to 61 while the expected order goes up with the loop. This shows that
  // rows tied on time keep their book order and are not sorted by id.
  for (int i = 0; i < 40; ++i) {
    const std::string nota = "n" + std::to_string(i);
    l.ingresos.push_back(Ingreso{static_cast<Id>(100 - i), momento(HOY_PRUEBA, 12), 1, TipoIngreso::Otro, 100, nota});
    esperado.push_back(R"c(16/12/2025;12:00;"Otro ingreso";")c" + nota + R"c(";"";"1";"";"";"1")c");
  }
  // It is appended last but is an hour earlier, so it must move to the front.
  l.ingresos.push_back(Ingreso{200, momento(HOY_PRUEBA, 11), 1, TipoIngreso::Otro, 100, "antes"});
  esperado.insert(esperado.begin(), R"c(16/12/2025;11:00;"Otro ingreso";"antes";"";"1";"";"";"1")c");

  EXPECT_EQ(filas(armar_csv(l)), esperado);
}

struct CasoCuotas {
  const char* nombre;
  // The pairs are expanded into default Deuda values that have only an id, a gasto_id and a number
  // of installments (cuotas). The debts make no rows of their own; only the expense's detail
  // depends on them.
  std::vector<std::pair<Id, std::uint32_t>> deudas;  // (purchase it came from, installments), in book order
  const char* detalle;
  friend void PrintTo(const CasoCuotas& c, std::ostream* os) { *os << c.nombre; }
};

class DetalleDeGasto : public testing::TestWithParam<CasoCuotas> {};

TEST_P(DetalleDeGasto, NombraLasCuotasDeLaPrimeraDeudaDeLaCompra) {
  Libro l = libro_de_ana_y_juan();
  l.gastos.push_back(Gasto{10, momento(HOY_PRUEBA), "Heladera", "", {{3, 100}}, 0});
  Id id = 20;
  for (auto [gasto, cuotas] : GetParam().deudas) {
    Deuda d;
    d.id = id++;
    d.gasto_id = gasto;
    d.cuotas = cuotas;
    l.deudas.push_back(d);
  }
  // The expected row has the single amount 1 (100 hundredths) in the Visa column, which is account
  // 3. That column is the third of the three account columns.
  EXPECT_EQ(filas(armar_csv(l)), std::vector<std::string>{R"c(16/12/2025;00:00;"Gasto";")c" +
                                                          std::string(GetParam().detalle) +
                                                          R"c(";"";"";"";"1";"";"1")c"});
}

INSTANTIATE_TEST_SUITE_P(
    Cuotas, DetalleDeGasto,
    testing::Values(CasoCuotas{"SinDeuda", {}, "Heladera"},
                    CasoCuotas{"UnaCuota", {{10, 1}}, "Heladera"},
                    CasoCuotas{"DoceCuotas", {{10, 12}}, "Heladera (12 cuotas)"},
                    CasoCuotas{"DeudaDeOtroGasto", {{99, 6}}, "Heladera"},
                    CasoCuotas{"SoloCuentaLaPrimera", {{10, 1}, {10, 12}}, "Heladera"},
                    CasoCuotas{"LaPrimeraDeEseGasto", {{99, 6}, {10, 2}, {10, 1}}, "Heladera (2 cuotas)"}),
    [](const auto& info) { return std::string(info.param.nombre); });

struct CasoMonto {
  const char* nombre;
  Monto monto;
  const char* movimiento;
  const char* texto;
  friend void PrintTo(const CasoMonto& c, std::ostream* os) { *os << c.nombre; }
};

class MontoDeAjuste : public testing::TestWithParam<CasoMonto> {};

TEST_P(MontoDeAjuste, NoLlevaSignoPesosNiPuntosDeMilesYEsVacioEnCero) {
  Libro l = libro_nuevo();
  // Removing account 2 leaves one account column. The row is then date, time, movement, two empty
  // text cells, the amount, an empty Prestado and Total, and Total equals the amount.
  l.cuentas.pop_back();
  l.ajustes.push_back(Ajuste{3, momento(HOY_PRUEBA), 1, GetParam().monto});
  const std::string c = GetParam().texto;
  EXPECT_EQ(filas(armar_csv(l)),
            std::vector<std::string>{"16/12/2025;00:00;\"" + std::string(GetParam().movimiento) + "\";\"\";\"\";\"" +
                                     c + "\";\"\";\"" + c + "\""});
}

INSTANTIATE_TEST_SUITE_P(
    Montos, MontoDeAjuste,
    testing::Values(CasoMonto{"Cero", 0, "Sobrante", ""}, CasoMonto{"Centavos", 50, "Sobrante", "0,50"},
                    CasoMonto{"ConMiles", 123456, "Sobrante", "1234,56"}, CasoMonto{"UnMillon", 100000000, "Sobrante", "1000000"},
                    CasoMonto{"PerdidaConCentavos", -2550, "Plata perdida", "-25,50"}, CasoMonto{"PerdidaEntera", -500000, "Plata perdida", "-5000"},
                    CasoMonto{"LaMenorPosible", std::numeric_limits<Monto>::min(), "Plata perdida", "-92233720368547758,08"}),
    [](const auto& info) { return std::string(info.param.nombre); });

struct CasoCampo {
  const char* nombre;
  const char* texto;
  const char* celda;
  friend void PrintTo(const CasoCampo& c, std::ostream* os) { *os << c.nombre; }
};

class CampoCsv : public testing::TestWithParam<CasoCampo> {};

// Each cell is wrapped in double quotes, and inner quotes are doubled. A leading =, + or @ gets an
// apostrophe placed after the opening quote.
TEST_P(CampoCsv, EntrecomillaYSeCuidaDeLasFormulas) {
  EXPECT_EQ(campo_csv(GetParam().texto), GetParam().celda);
}

INSTANTIATE_TEST_SUITE_P(
    Celdas, CampoCsv,
    testing::Values(
        CasoCampo{"Vacio", "", R"c("")c"}, CasoCampo{"TextoSimple", "Coto", R"c("Coto")c"}, CasoCampo{"ComillasDobladas", R"c(Lo de "Tito")c", R"c("Lo de ""Tito""")c"},
        CasoCampo{"SaltoDeLineaYPuntoYComa", "dos\nlíneas; y más", "\"dos\nlíneas; y más\""},
        // A spreadsheet reads these as formulas.
        CasoCampo{"IgualEsFormula", "=SUMA(A1)", R"c("'=SUMA(A1)")c"}, CasoCampo{"MasEsFormula", "+54 11", R"c("'+54 11")c"},
        CasoCampo{"ArrobaEsFormula", "@usuario", R"c("'@usuario")c"}, CasoCampo{"MenosSolo", "-", R"c("'-")c"}, CasoCampo{"MenosYLetras", "-abc", R"c("'-abc")c"},
        CasoCampo{"MenosExponenteIncompleto", "-1e", R"c("'-1e")c"}, CasoCampo{"MenosPunto", "-.", R"c("'-.")c"}, CasoCampo{"DosMenos", "--5", R"c("'--5")c"},
        CasoCampo{"FormulaConComillas", R"c(="x")c", R"c("'=""x""")c"},
        // Numbers, negative amounts with their decimal comma among them, go through as they are;
        // other texts that begin with a minus sign get the apostrophe, commas or not.
        CasoCampo{"NegativoEntero", "-5", R"c("-5")c"}, CasoCampo{"NegativoConComa", "-1,5", R"c("-1,5")c"}, CasoCampo{"NegativoConExponente", "-2e3", R"c("-2e3")c"},
        CasoCampo{"MenosInf", "-inf", R"c("-inf")c"}, CasoCampo{"MenosInfinity", "-Infinity", R"c("-Infinity")c"}, CasoCampo{"MenosNaN", "-NaN", R"c("-NaN")c"},
        CasoCampo{"NegativoSinEntero", "-.5", R"c("-.5")c"}, CasoCampo{"NegativoConPuntoFinal", "-5.", R"c("-5.")c"}, CasoCampo{"NegativoExponenteNegativo", "-1.5E-3", R"c("-1.5E-3")c"},
        CasoCampo{"MenosLetrasConComa", "-abc,def", R"c("'-abc,def")c"},
        CasoCampo{"InyeccionConComa", "-1,2+cmd|' /C calc'!A0", R"c("'-1,2+cmd|' /C calc'!A0")c"}, CasoCampo{"NegativoConComaFinal", "-1,", R"c("'-1,")c"},
        CasoCampo{"MontoNegativo", "-1234,56", R"c("-1234,56")c"}, CasoCampo{"IgualEnMedio", "a=b", R"c("a=b")c"}),
    [](const auto& info) { return std::string(info.param.nombre); });

class EscribirCsv : public testing::Test {
 protected:
  // Declared before carpeta, so it is built first and carpeta can bind to its path. Swapping the
  // two members would bind the reference to an object not yet built.
  prueba::CarpetaTemporal temporal;
  const fs::path& carpeta = temporal.ruta();
};

TEST_F(EscribirCsv, EscribeElArchivoDelDiaYUnaSegundaExportacionLoReemplaza) {
  EXPECT_EQ(nombre_csv(dia(2025, 3, 4)), "tarvelo-2025-03-04.csv");

  Libro lleno = libro_nuevo();
  for (Id i = 3; i < 50; ++i)
    lleno.gastos.push_back(Gasto{i, momento(HOY_PRUEBA), "algo", "", {{1, 100}}, 0});
  // 47 rows make the first file longer than the second one written below.
  auto primera = escribir_csv(carpeta, lleno, HOY_PRUEBA);
  ASSERT_TRUE(primera.ok()) << primera.error().texto();
  EXPECT_EQ(primera.valor(), carpeta / "tarvelo-2025-12-16.csv");
  EXPECT_EQ(prueba::leer(primera.valor()), armar_csv(lleno));

  // Shorter than the first: what was there must not survive past the new end.
  Libro vacio = libro_nuevo();
  auto segunda = escribir_csv(carpeta, vacio, HOY_PRUEBA);
  ASSERT_TRUE(segunda.ok()) << segunda.error().texto();
  EXPECT_EQ(prueba::leer(segunda.valor()), armar_csv(vacio));
  // After the second export, exactly one entry remains in the folder. So the export leaves no
  // temporary or second file behind.
  EXPECT_EQ(std::distance(fs::directory_iterator(carpeta), fs::directory_iterator()), 1);
}

TEST_F(EscribirCsv, UnaCarpetaRelativaDaUnaRutaRelativa) {
  fs::path antes = fs::current_path();
  // The test moves into the temporary folder, so that "datos" is resolved against it. The old
  // working directory is restored before any ASSERT can return early, so later tests are not left
  // in this folder.
  fs::current_path(carpeta);
  fs::create_directory("datos");
  auto r = escribir_csv("datos", libro_nuevo(), HOY_PRUEBA);
  fs::current_path(antes);

  ASSERT_TRUE(r.ok()) << r.error().texto();
  EXPECT_EQ(r.valor(), fs::path("datos") / "tarvelo-2025-12-16.csv");
  EXPECT_TRUE(fs::exists(carpeta / "datos" / "tarvelo-2025-12-16.csv"));
}

TEST_F(EscribirCsv, UnaEscrituraFallidaNombraElErrorDelSistemaYElConsejo) {
  // A plain file stands where a folder is expected, which gives the "Not a directory" case.
  std::ofstream(carpeta / "archivo") << "x";
  struct {
    fs::path carpeta;
    const char* error;
  } casos[] = {
      {carpeta / "archivo", "Not a directory (os error 20)"},
      {carpeta / "no-existe", "No such file or directory (os error 2)"},
  };
  for (const auto& c : casos) {
    auto r = escribir_csv(c.carpeta, libro_nuevo(), HOY_PRUEBA);
    ASSERT_FALSE(r.ok()) << c.carpeta;
    // The message wraps the system's text and its number in a fixed Spanish sentence that asks the
    // user to close the file in Excel.
    EXPECT_EQ(r.error().texto(),
              std::string("No se pudo exportar (") + c.error + "). Si está abierto en Excel, cerralo");
  }
  // A failed export does not create the missing folder.
  EXPECT_FALSE(fs::exists(carpeta / "no-existe"));
}

}  // namespace
}  // namespace tarvelo
