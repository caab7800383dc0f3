/*
 * Tests the readers that turn typed text into a date, a due date or a time of day, and the writers
 * that turn dates into Spanish text. Everything is measured against the fixed HOY_PRUEBA, so only
 * the last test depends on the clock. A reader returns a Resultado holding an optional value:
 * blank text succeeds with no value, and a refusal quotes the trimmed text in a fixed message,
 * which the two helpers below rebuild. leer_vencimiento differs from leer_fecha only in moving a
 * yearless date that is far in the past. Seeded random texts check that every reader gives a valid
 * value or exactly its refusal. The remaining tests cover week and month ranges, calendar-month
 * subtraction and the clock.
 */
#include "fechas/fechas.hpp"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "comun/fechas_de_prueba.hpp"
#include "texto/texto.hpp"

namespace tarvelo {
namespace {

// These helpers rebuild the exact refusal texts so that tests can compare whole strings. They take
// trimmed text because a refusal quotes the input without the white space around it.
std::string fecha_rechazada(std::string_view recortado) {
  return "No entiendo la fecha «" + std::string(recortado) + "». Usá día/mes";
}
std::string hora_rechazada(std::string_view recortado) {
  return "No entiendo la hora «" + std::string(recortado) + "». Usá 14:30";
}

struct FechaEscrita {
  std::string escrito;
  Fecha esperada;
};

// Missing month and year come from the given day: "5" means day 5 of its month and year. A
// two-digit or one-digit year falls in the 2000s, so "0" gives 2000 and "99" gives 2099. A slash
// or a hyphen may separate the parts, with spaces around it, and leading zeros and a plus on each
// number are accepted.
TEST(LeerFecha, CompletaLoQueFaltaConHoy) {
  const std::vector<FechaEscrita> casos = {
      {"5", dia(2025, 12, 5)},
      {"5/3", dia(2025, 3, 5)},
      {"5-3", dia(2025, 3, 5)},
      {"5 / 3", dia(2025, 3, 5)},
      {" 05/03 ", dia(2025, 3, 5)},
      {"+5/+3", dia(2025, 3, 5)},
      {"5/3/24", dia(2024, 3, 5)},
      {"5/3/2024", dia(2024, 3, 5)},
      {"5-3-2024", dia(2024, 3, 5)},
      {"5/3/0", dia(2000, 3, 5)},
      {"5/3/99", dia(2099, 3, 5)},
      {"31/12/2099", dia(2099, 12, 31)},
      {"29/2/24", dia(2024, 2, 29)},
      {"29/2/2000", dia(2000, 2, 29)},
      {"\u00A05/3\u3000", dia(2025, 3, 5)},  // Unicode white space around
  };
  for (const auto& c : casos) {
    const auto r = leer_fecha(c.escrito, HOY_PRUEBA);
    ASSERT_TRUE(r.ok()) << c.escrito << ": " << r.error();
    // ok() alone does not prove a date came back, because blank text is also ok. So has_value is
    // checked separately.
    ASSERT_TRUE(r.valor().has_value()) << c.escrito;
    EXPECT_EQ(*r.valor(), c.esperada) << c.escrito;
  }
}

// Blank text, including Unicode white space, succeeds with no date, which lets a field stay empty.
TEST(LeerFecha, VacioNoEsFechaNiRechazo) {
  for (const char* escrito : {"", "   ", "\t\u2003"}) {
    const auto r = leer_fecha(escrito, HOY_PRUEBA);
    ASSERT_TRUE(r.ok()) << escrito;
    EXPECT_FALSE(r.valor().has_value()) << escrito;
  }
}

// Refused: years outside 2000–2099 (so "100" is refused too), days the calendar lacks (1900 is not
// a leap year), zeros, missing parts, any minus sign, doubled separators, a point as separator,
// and numbers past 32 bits.
TEST(LeerFecha, RechazaCitandoElTextoRecortado) {
  const std::vector<std::string> casos = {
      "5/3/1999", "5/3/100", "5/3/2100", "31/11", "29/2/2025", "29/2/1900", "0/3", "5/13", "5/0", "5/",
      "/5", "a/3", "1/2/3/4", "+", "-", "-5", "++5", "5//3", "5.3", "5/3/+", "4294967296/1",
      // A day or month past what the calendar types hold must not wrap into a valid one.
      "257/1", "1/269", "4294967295/1"};
  for (const auto& escrito : casos) {
    const auto r = leer_fecha(escrito, HOY_PRUEBA);
    ASSERT_FALSE(r.ok()) << escrito;
    EXPECT_EQ(r.error(), fecha_rechazada(escrito));
  }
  const auto r = leer_fecha("  a/3 \n", HOY_PRUEBA);
  ASSERT_FALSE(r.ok());
  EXPECT_EQ(r.error(), "No entiendo la fecha «a/3». Usá día/mes");
}

// A yearless due date more than 180 days behind today moves to the next year. From the test day,
// "19/6" is exactly 180 days back and stays, while "18/6" is 181 days back and moves. A typed year
// is never changed.
TEST(LeerVencimiento, SinAnioYMuyAtrasPasaAlAnioSiguiente) {
  const std::vector<FechaEscrita> casos = {
      {"10/1", dia(2026, 1, 10)},    // 340 days back
      {"10-1", dia(2026, 1, 10)},
      {"18/6", dia(2026, 6, 18)},    // 181 days back
      {"19/6", dia(2025, 6, 19)},    // exactly 180 days back: stays
      {"20/12", dia(2025, 12, 20)},  // ahead
      {"5", dia(2025, 12, 5)},
      {"10/1/25", dia(2025, 1, 10)},  // the year was typed: never moved
      {"10-1-2025", dia(2025, 1, 10)},
  };
  for (const auto& c : casos) {
    const auto r = leer_vencimiento(c.escrito, HOY_PRUEBA);
    ASSERT_TRUE(r.ok() && r.valor().has_value()) << c.escrito;
    EXPECT_EQ(*r.valor(), c.esperada) << c.escrito;
  }
}

TEST(LeerVencimiento, UnVeintinueveDeFebreroSinSiguienteSeQueda) {
  // "29/2" is 185 days back, but the next year has no 29 February. The date therefore stays in its
  // own year instead of being refused or shifted to another day.
  const auto r = leer_vencimiento("29/2", dia(2024, 9, 1));  // 185 days back
  ASSERT_TRUE(r.ok() && r.valor().has_value());
  EXPECT_EQ(*r.valor(), dia(2024, 2, 29));
}

// Blank and bad text behave exactly as in leer_fecha, including the wording and the trimmed quote
// of the refusal.
TEST(LeerVencimiento, DevuelveVacioYRechazoComoLeerFecha) {
  const auto vacio = leer_vencimiento("  ", HOY_PRUEBA);
  ASSERT_TRUE(vacio.ok());
  EXPECT_FALSE(vacio.valor().has_value());

  const auto r = leer_vencimiento(" 31/11 ", HOY_PRUEBA);
  ASSERT_FALSE(r.ok());
  EXPECT_EQ(r.error(), fecha_rechazada("31/11"));
}

// A time reads as seconds from midnight. It takes hours with optional minutes after a colon or a
// point, and a one-digit minute is allowed: "9:5" gives 9*3600 + 5*60 = 32700.
TEST(LeerHora, HorasYMinutos) {
  const std::vector<std::pair<std::string, std::uint32_t>> casos = {
      {"14:30", 14 * 3600 + 30 * 60}, {"14.30", 14 * 3600 + 30 * 60}, {" 14:30 ", 14 * 3600 + 30 * 60},
      {"9", 9 * 3600},                {"9:5", 9 * 3600 + 5 * 60},     {"09:05", 9 * 3600 + 5 * 60},
      {"0:00", 0},                    {"23:59", 23 * 3600 + 59 * 60}, {"+9:+5", 9 * 3600 + 5 * 60},
  };
  for (const auto& [escrito, segundos] : casos) {
    const auto r = leer_hora(escrito);
    ASSERT_TRUE(r.ok() && r.valor().has_value()) << escrito;
    EXPECT_EQ(*r.valor(), segundos) << escrito;
  }
  const auto vacio = leer_hora(" ");
  ASSERT_TRUE(vacio.ok());
  EXPECT_FALSE(vacio.valor().has_value());
}

// Refused: anything from 24:00 on, minute 60, a missing side, seconds, spaces inside, a negative
// minute, letters, and numbers past 32 bits.
TEST(LeerHora, RechazaCitandoElTextoRecortado) {
  const std::vector<std::string> casos = {"24:00", "23:60", ":30",  "14:",   "14:30:00", "14 : 30", "14.30.00",
                                          "-1",    "1a",    "++9",  "+",     "9:-5",     "4294967296",
                                          "4294967295:00", "14:3 0", "14h"};
  for (const auto& escrito : casos) {
    const auto r = leer_hora(escrito);
    ASSERT_FALSE(r.ok()) << escrito;
    EXPECT_EQ(r.error(), hora_rechazada(escrito));
  }
  const auto r = leer_hora("\t24:00 ");
  ASSERT_FALSE(r.ok());
  EXPECT_EQ(r.error(), "No entiendo la hora «24:00». Usá 14:30");
}

// Whatever is typed, a reader gives a value or exactly its one refusal, and never misbehaves.
TEST(Lectores, CualquierTextoDaValorOSuRechazo) {
  std::mt19937 azar(20251216);
  // '2' and '9' appear twice in this set, so each is drawn twice as often as the other characters.
  const std::string frecuentes = "0123456789/-+:. \t29";
  for (int i = 0; i < 4000; ++i) {
    std::string escrito(azar() % 12, '\0');
    for (auto& c : escrito) {
      c = azar() % 4 == 0 ? static_cast<char>(azar() % 256) : frecuentes[azar() % frecuentes.size()];
    }
    // Every refusal quotes the trimmed text, so the expected messages are built from t.
    const std::string t = recortar(escrito);

    const auto fecha = leer_fecha(escrito, HOY_PRUEBA);
    if (fecha.ok()) {
      // A returned date must pass ok(), meaning it is a real calendar date.
      EXPECT_TRUE(!fecha.valor() || fecha.valor()->ok()) << escrito;
    } else {
      EXPECT_EQ(fecha.error(), fecha_rechazada(t));
    }
    const auto vence = leer_vencimiento(escrito, HOY_PRUEBA);
    if (vence.ok()) {
      EXPECT_TRUE(!vence.valor() || vence.valor()->ok()) << escrito;
    } else {
      EXPECT_EQ(vence.error(), fecha_rechazada(t));
    }
    const auto hora = leer_hora(escrito);
    if (hora.ok()) {
      // A time must fall within one day and be a whole number of minutes, because seconds are
      // never read.
      EXPECT_TRUE(!hora.valor() || (*hora.valor() < 86400 && *hora.valor() % 60 == 0)) << escrito;
    } else {
      EXPECT_EQ(hora.error(), hora_rechazada(t));
    }
  }
}

// Today through 7 days ahead is Cerca, 8 days or more is Lejos with the full date, and any past
// day is Vencida. A distance of one day reads "ayer" or "mañana", and "Vence hoy" carries no date.
TEST(TextoDeVencimiento, TextoYUrgenciaSegunLosDiasQueFaltan) {
  const std::vector<std::tuple<Fecha, std::string, Urgencia>> casos = {
      {dia(2025, 11, 16), "Venció hace 30 días (dom 16/11)", Urgencia::Vencida},
      {dia(2025, 12, 10), "Venció hace 6 días (mié 10/12)", Urgencia::Vencida},
      {dia(2025, 12, 14), "Venció hace 2 días (dom 14/12)", Urgencia::Vencida},
      {dia(2025, 12, 15), "Venció ayer (lun 15/12)", Urgencia::Vencida},
      {dia(2025, 12, 16), "Vence hoy", Urgencia::Cerca},
      {dia(2025, 12, 17), "Vence mañana (mié 17/12)", Urgencia::Cerca},
      {dia(2025, 12, 18), "Vence en 2 días (jue 18/12)", Urgencia::Cerca},
      {dia(2025, 12, 23), "Vence en 7 días (mar 23/12)", Urgencia::Cerca},
      {dia(2025, 12, 24), "Vence el 24/12/2025", Urgencia::Lejos},
      {dia(2026, 1, 2), "Vence el 02/01/2026", Urgencia::Lejos},
  };
  for (const auto& [vence, texto, urgencia] : casos) {
    const auto [t, u] = texto_de_vencimiento(vence, HOY_PRUEBA);
    EXPECT_EQ(t, texto);
    EXPECT_EQ(u, urgencia) << texto;
  }
}

// Shows a three-letter Spanish weekday with its accent, then day/month with zero padding and no
// year.
TEST(FechaCorta, AbreviaturaDelDiaDiaYMes) {
  const std::vector<std::pair<Fecha, std::string>> casos = {
      {dia(2025, 12, 15), "lun 15/12"}, {dia(2025, 12, 16), "mar 16/12"}, {dia(2025, 12, 10), "mié 10/12"},
      {dia(2025, 12, 18), "jue 18/12"}, {dia(2025, 12, 19), "vie 19/12"}, {dia(2025, 12, 13), "sáb 13/12"},
      {dia(2025, 12, 21), "dom 21/12"}, {dia(2026, 1, 5), "lun 05/01"},
  };
  for (const auto& [f, texto] : casos) EXPECT_EQ(fecha_corta(f), texto);
}

TEST(FechaLarga, DiaMesYAnioConCeros) {
  EXPECT_EQ(fecha_larga(dia(2025, 12, 10)), "10/12/2025");
  EXPECT_EQ(fecha_larga(dia(2026, 3, 5)), "05/03/2026");
}

// Only months 1 to 12 have names. Any other number gives an empty string.
TEST(NombreDelMes, DeEneroADiciembre) {
  EXPECT_EQ(nombre_del_mes(1), "enero");
  EXPECT_EQ(nombre_del_mes(9), "septiembre");
  EXPECT_EQ(nombre_del_mes(12), "diciembre");
  EXPECT_EQ(nombre_del_mes(0), "");
  EXPECT_EQ(nombre_del_mes(13), "");
}

// Gives Monday to Sunday of the week that contains the day, even when that week crosses into a new
// year.
TEST(RangoDeLaSemana, DeLunesADomingo) {
  const Rango semana{dia(2025, 12, 15), dia(2025, 12, 21)};
  EXPECT_EQ(rango_de_la_semana(dia(2025, 12, 16)), semana);
  EXPECT_EQ(rango_de_la_semana(dia(2025, 12, 15)), semana);
  EXPECT_EQ(rango_de_la_semana(dia(2025, 12, 21)), semana);
  EXPECT_EQ(rango_de_la_semana(dia(2026, 1, 1)), (Rango{dia(2025, 12, 29), dia(2026, 1, 4)}));
}

// February gets its true length: 29 days in a leap year, 28 otherwise.
TEST(RangoDelMes, DelPrimeroAlUltimoDia) {
  EXPECT_EQ(rango_del_mes(dia(2024, 2, 16)), (Rango{dia(2024, 2, 1), dia(2024, 2, 29)}));
  EXPECT_EQ(rango_del_mes(dia(2025, 2, 1)), (Rango{dia(2025, 2, 1), dia(2025, 2, 28)}));
  EXPECT_EQ(rango_del_mes(dia(2025, 4, 30)), (Rango{dia(2025, 4, 1), dia(2025, 4, 30)}));
  EXPECT_EQ(rango_del_mes(dia(2025, 12, 31)), (Rango{dia(2025, 12, 1), dia(2025, 12, 31)}));
}

// Going back calendar months keeps the day unless the month is shorter, then takes its last.
TEST(RestarMeses, RecortaElDiaAlLargoDelMes) {
  struct Caso {
    Fecha desde;
    std::uint32_t meses;
    Fecha esperada;
  };
  const std::vector<Caso> casos = {
      {dia(2025, 12, 16), 0, dia(2025, 12, 16)},
      {dia(2025, 12, 16), 1, dia(2025, 11, 16)},
      {dia(2025, 12, 16), 12, dia(2024, 12, 16)},
      {dia(2025, 3, 31), 1, dia(2025, 2, 28)},
      {dia(2024, 3, 31), 1, dia(2024, 2, 29)},
      {dia(2025, 5, 31), 1, dia(2025, 4, 30)},
      {dia(2025, 1, 15), 1, dia(2024, 12, 15)},
      {dia(2025, 1, 31), 13, dia(2023, 12, 31)},
      {dia(2025, 12, 16), 600, dia(1975, 12, 16)},
  };
  for (const Caso& c : casos) {
    EXPECT_EQ(restar_meses(c.desde, c.meses), c.esperada) << c.meses << " back from " << fecha_larga(c.desde);
  }
}

// Stepping before std::chrono::year::min() gives nullopt instead of wrapping. Zero months returns
// the same date even at that limit, and 0xFFFFFFFF months from an ordinary date is also out of
// range.
TEST(RestarMeses, UnAnioAntesDelCalendarioNoDaFecha) {
  const Fecha primera{std::chrono::year::min(), std::chrono::January, std::chrono::day{1}};
  EXPECT_EQ(restar_meses(primera, 1), std::nullopt);
  EXPECT_EQ(restar_meses(primera, 0), primera);
  EXPECT_EQ(restar_meses(dia(2025, 1, 1), 0xFFFFFFFFu), std::nullopt);
}

// This is the only test that reads the clock. ahora() must give a valid date, a second of day
// under 86400, and zero nanoseconds.
TEST(Reloj, AhoraEsHoyEnSegundosEnteros) {
  const FechaHora ya = ahora();
  EXPECT_TRUE(ya.fecha.ok());
  EXPECT_LT(ya.segundo, 86400u);
  EXPECT_EQ(ya.nanos, 0u);
  // hoy() may have crossed midnight since.
  EXPECT_LE(dias_entre(ya.fecha, hoy()), 1);
  EXPECT_GE(dias_entre(ya.fecha, hoy()), 0);
}

}  // namespace
}  // namespace tarvelo
