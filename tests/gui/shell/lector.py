# A screen reader's client on the window: it reads the accessibility tree over AT-SPI while
# it presses the sidebar's items through their accessible action, as a screen reader's user
# does, and listens to what the program tells it. Usage: lector.py  (the program must be running on the same accessibility bus).
# Exits 0 when every request was answered sensibly; the caller checks the program is alive.
import ctypes
import random
import sys
import time

import pyatspi
from gi.repository import GLib

PAGINAS = ["Anotar", "Resumen", "Plata", "Deudas", "Ajustes", "Acerca de"]
fallas = []


def buscar_programa(nombre, segundos):
    fin = time.time() + segundos
    while time.time() < fin:
        escritorio = pyatspi.Registry.getDesktop(0)
        for i in range(escritorio.childCount):
            a = escritorio.getChildAtIndex(i)
            if a is not None and a.name == nombre:
                return a
        time.sleep(0.2)
    return None


def leer_arbol(raiz):
    """Every node under `raiz` with its role, name and states, as a screen reader reads them.
    A node that goes while it is read (a widget the program replaced meanwhile) is skipped, as
    a screen reader does; the program itself must still answer."""
    vistos, pila = [], [raiz]
    while pila:
        n = pila.pop()
        try:
            n.getRoleName(), n.name, n.getState()
            hijos = [n.getChildAtIndex(i) for i in range(n.childCount)]
        except GLib.GError as e:
            if "No such object" not in e.message:
                raise
            continue
        vistos.append(n)
        pila.extend(h for h in hijos if h is not None)
    return vistos


def bombear(segundos):
    """Lets the events the program sends reach the listeners below."""
    fin = time.time() + segundos
    ctx = GLib.MainContext.default()
    while time.time() < fin:
        while ctx.iteration(False):
            pass
        time.sleep(0.01)


def al_evento(evento):
    # A screen reader looks at what an event names as soon as it arrives.
    try:
        fuente = evento.source
        if fuente is not None:
            fuente.name, fuente.getRoleName(), fuente.childCount
    except GLib.GError:
        pass


def pulsar_tab(titulo, tecla_x=0xFF09):
    """Tab (or the key of that X keysym) from the keyboard, as X delivers it, into the window
    with that title. No window manager runs here to hand that window the keyboard, so it is
    given it first."""
    x11 = ctypes.cdll.LoadLibrary("libX11.so.6")
    xtst = ctypes.cdll.LoadLibrary("libXtst.so.6")
    x11.XOpenDisplay.restype = ctypes.c_void_p
    x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
    x11.XDefaultRootWindow.restype = ctypes.c_ulong
    x11.XQueryTree.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(ctypes.c_ulong),
                               ctypes.POINTER(ctypes.c_ulong), ctypes.POINTER(ctypes.POINTER(ctypes.c_ulong)),
                               ctypes.POINTER(ctypes.c_uint)]
    x11.XFetchName.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(ctypes.c_char_p)]
    x11.XSetInputFocus.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_ulong]
    x11.XKeysymToKeycode.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
    x11.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
    x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
    xtst.XTestFakeKeyEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]
    pantalla = x11.XOpenDisplay(None)
    if not pantalla:
        return False
    # Qt keeps unmapped windows of the same title too: refusing them is X's answer, not a fault.
    sin_quejas = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p, ctypes.c_void_p)(lambda d, e: 0)
    x11.XSetErrorHandler(sin_quejas)
    raiz, padre = ctypes.c_ulong(), ctypes.c_ulong()
    hijos, cuantos = ctypes.POINTER(ctypes.c_ulong)(), ctypes.c_uint()
    x11.XQueryTree(pantalla, x11.XDefaultRootWindow(pantalla), ctypes.byref(raiz), ctypes.byref(padre),
                   ctypes.byref(hijos), ctypes.byref(cuantos))
    ventanas = []
    for i in range(cuantos.value):
        nombre = ctypes.c_char_p()
        if x11.XFetchName(pantalla, hijos[i], ctypes.byref(nombre)) and nombre.value == titulo.encode():
            ventanas.append(hijos[i])
    for ventana in ventanas:
        x11.XSetInputFocus(pantalla, ventana, 2, 0)  # RevertToParent, CurrentTime
        x11.XSync(pantalla, 0)
    if ventanas:
        bombear(0.3)
        tecla = x11.XKeysymToKeycode(pantalla, tecla_x)
        xtst.XTestFakeKeyEvent(pantalla, tecla, 1, 0)
        xtst.XTestFakeKeyEvent(pantalla, tecla, 0, 0)
        x11.XSync(pantalla, 0)
    x11.XCloseDisplay(pantalla)
    return bool(ventanas)


def se_muestra(n):
    return n.getState().contains(pyatspi.STATE_SHOWING)


def paginas_mostradas(capa):
    hijos = [capa.getChildAtIndex(i) for i in range(capa.childCount)]
    return [p for p in hijos if p is not None and se_muestra(p)]


def nodos_mostrados(capa):
    """Every node of the pages shown now."""
    return [n for p in paginas_mostradas(capa) for n in leer_arbol(p)]


def hallar(nodos, nombre, rol):
    """The first of `nodos` with that name and role, or None."""
    return next((n for n in nodos if n.name == nombre and n.getRoleName() == rol), None)


def esperar(cond, segundos=5):
    """Pumps events until cond() holds or `segundos` have passed; whether it held."""
    fin = time.time() + segundos
    while not cond():
        if time.time() >= fin:
            return False
        bombear(0.05)
    return True


def ir_a(botones, capa, destino):
    """Presses a sidebar item and waits until the page shown is another one."""
    antes = paginas_mostradas(capa)
    botones[destino].queryAction().doAction(0)

    def otra():
        ahora = paginas_mostradas(capa)
        return bool(ahora) and ahora != antes

    return esperar(otra)


def elegidos(botones):
    """The sidebar's items that say they are the page shown."""
    return sorted(n for n, b in botones.items() if b.getState().contains(pyatspi.STATE_SELECTED))


def foco_antes_que_el_cursor(accion, nombre_campo):
    """Runs `accion`, which gives the focus to the field named `nombre_campo` after setting its
    text; the failure, or None when the field said it has the focus before its caret moved.
    A reader that sees the caret move first reads the text alone and never names the field."""
    orden = []

    def al_evento(evento):
        try:
            if evento.source.getRoleName() != "text" or evento.source.name != nombre_campo:
                return
            if evento.type.startswith("object:text-caret-moved"):
                orden.append("cursor")
            elif evento.type.startswith("object:state-changed:focused") and evento.detail1:
                orden.append("foco")
        except GLib.GError:
            pass

    tipos = ["object:text-caret-moved", "object:state-changed:focused"]
    pyatspi.Registry.registerEventListener(al_evento, *tipos)
    accion()
    llego = esperar(lambda: "foco" in orden)
    bombear(0.3)
    pyatspi.Registry.deregisterEventListener(al_evento, *tipos)
    if not llego:
        return "\"%s\" never took the focus: %r" % (nombre_campo, orden)
    if orden[0] != "foco":
        return "the caret of \"%s\" moved before its focus: %r" % (nombre_campo, orden)
    return None


class Notificaciones:
    """The notifications the program shows, by their text: what a screen reader speaks."""

    def __init__(self):
        self.oidas = []
        pyatspi.Registry.registerEventListener(self.al_mostrarse, "object:state-changed:showing")

    def al_mostrarse(self, evento):
        try:
            if evento.detail1 and evento.source.getRoleName() == "notification":
                self.oidas.append(evento.source.name)
        except GLib.GError:
            pass

    def esperar(self, cond):
        """The first notification heard from now on that meets cond, or None."""
        desde = len(self.oidas)
        esperar(lambda: any(cond(t) for t in self.oidas[desde:]))
        return next((t for t in self.oidas[desde:] if cond(t)), None)


def main():
    programa = buscar_programa("tarvelo", 30)
    if programa is None:
        print("the program never showed up on the accessibility bus")
        return 1
    for tipo in ["object:children-changed", "object:state-changed", "object:property-change", "focus:",
                 "object:text-changed", "window:activate"]:
        pyatspi.Registry.registerEventListener(al_evento, tipo)

    bombear(2)  # the window builds its other pages while it idles after start
    nodos = leer_arbol(programa)
    capas = [n for n in nodos if n.getRoleName() == "layered pane"]
    botones = {n.name: n for n in nodos if n.name in PAGINAS and n.getRoleName() == "list item"}
    if len(capas) != 1 or sorted(botones) != sorted(PAGINAS):
        print("no page stack or sidebar items in the tree:", [n.getRoleName() for n in capas], sorted(botones))
        return 1
    capa = capas[0]

    # Tab from the first input to the next, each reached for the first time: the field reached
    # must say it has the focus before its caret moves. A reader takes a caret move for the
    # field reached and then never announces it.
    orden = []

    def al_cursor_o_foco(evento):
        try:
            if evento.source.getRoleName() != "text":
                return
            if evento.type.startswith("object:text-caret-moved"):
                orden.append(("cursor", evento.source.name))
            elif evento.type.startswith("object:state-changed:focused") and evento.detail1:
                orden.append(("foco", evento.source.name))
        except GLib.GError:
            pass

    pyatspi.Registry.registerEventListener(al_cursor_o_foco, "object:text-caret-moved", "object:state-changed:focused")
    primero = hallar(nodos_mostrados(capa), "¿Qué compraste?", "text")
    if primero is None:
        fallas.append("no \"¿Qué compraste?\" input on Anotar")
    else:
        primero.queryComponent().grabFocus()
        bombear(0.3)
        del orden[:]
        if not pulsar_tab("Tarvelo"):
            fallas.append("no window titled Tarvelo to type into")
        esperar(lambda: any(q == "foco" and n != "¿Qué compraste?" for q, n in orden))
        llegado = [n for q, n in orden if q == "foco" and n != "¿Qué compraste?"]
        if not llegado:
            fallas.append("Tab from \"¿Qué compraste?\" reached no other input: %r" % orden)
        elif [q for q, n in orden if n == llegado[0]][0] != "foco":
            fallas.append("the caret of %s moved before its focus: %r" % (llegado[0], orden))
    pyatspi.Registry.deregisterEventListener(al_cursor_o_foco, "object:text-caret-moved", "object:state-changed:focused")

    # A reader keeps the child counts it read: each index it read before a page switch is
    # asked again after it, and an index past the new count must answer "none".
    recorrido = ["Plata", "Deudas", "Resumen", "Plata", "Ajustes", "Anotar", "Deudas", "Acerca de", "Plata", "Anotar"]
    for destino in recorrido:
        leidos = [(p, p.childCount) for p in paginas_mostradas(capa)]
        if not ir_a(botones, capa, destino):
            fallas.append("pressing %s through its action showed no other page" % destino)
        if not esperar(lambda: elegidos(botones) == [destino]):
            fallas.append("after pressing %s the sidebar says these are shown: %r" % (destino, elegidos(botones)))
        for pagina, cuantos in leidos:
            ahora = pagina.childCount
            for i in range(cuantos):
                hijo = pagina.getChildAtIndex(i)
                if i >= ahora and hijo is not None:
                    fallas.append("after %s: child %d of a hidden page with %d children is %s" %
                                  (destino, i, ahora, hijo.getRoleName()))
        for pagina in paginas_mostradas(capa):
            leer_arbol(pagina)

    oido = Notificaciones()

    # Enter on a sidebar item keeps the focus there: the page switched is said.
    botones["Resumen"].queryComponent().grabFocus()
    bombear(0.3)
    pulsar_tab("Tarvelo", 0xFF0D)
    if oido.esperar(lambda t: t == "Resumen, página actual") is None or elegidos(botones) != ["Resumen"]:
        fallas.append("Enter on Resumen: heard %r, shown %r" % (oido.oidas, elegidos(botones)))
    recorrido.append("Resumen")

    # A step back on "Resumen" changes every figure: the new period and its total are said.
    anterior = hallar(nodos_mostrados(capa), "Anterior", "push button")
    if anterior is None:
        fallas.append("no \"Anterior\" on Resumen")
    else:
        anterior.queryAction().doAction(0)
        if oido.esperar(lambda t: t.endswith(": gastaste $0")) is None:
            fallas.append("a step back on Resumen said nothing of the period: %r" % oido.oidas)

    # A refusal on "Ajustes", twice: each time the banner appears as a notification with the
    # refusal's text, which is what a screen reader speaks.
    oidos = []

    def al_mostrarse(evento):
        # The page switched by a press while the focus is in the sidebar is said too.
        if evento.detail1 and evento.source.getRoleName() == "notification" and \
                not evento.source.name.endswith(", página actual"):
            oidos.append(evento.source.name)

    pyatspi.Registry.registerEventListener(al_mostrarse, "object:state-changed:showing")
    ir_a(botones, capa, "Ajustes")
    pagina = nodos_mostrados(capa)
    campo = hallar(pagina, "Nombre de ella", "text")
    guardar = hallar(pagina, "Guardar nombres", "push button")
    if campo is None or guardar is None:
        fallas.append("no \"Nombre de ella\" input or \"Guardar nombres\" button on Ajustes")
    else:
        campo.queryEditableText().setTextContents("")
        for vez in (1, 2):
            guardar.queryAction().doAction(0)
            esperar(lambda: len(oidos) >= vez)
        esperado = "Los dos nombres tienen que tener algo escrito"
        if oidos != [esperado, esperado]:
            fallas.append("the refusal was not heard twice as a notification: %r" % oidos)
    recorrido.append("Ajustes")

    # Tab from the last control above a list into it: the focus goes to the first row's button
    # and the list itself is never reported focused. A reader told the list has the focus
    # searches all of its rows for the focused one: Orca stalls for seconds on a hundred rows.
    enfocados = []

    def al_foco(evento):
        try:
            if evento.detail1:
                enfocados.append((evento.source.getRoleName(), evento.source.name))
        except GLib.GError:
            pass

    ir_a(botones, capa, "Plata")
    pagina = nodos_mostrados(capa)
    cuanto = hallar(pagina, "Cuánto", "text")
    anotar = hallar(pagina, "Anotar ingreso", "push button")
    if cuanto is not None and anotar is not None:  # an income, so that the movements list has a row
        cuanto.queryEditableText().setTextContents("5000")
        anotar.queryAction().doAction(0)
        bombear(1)
    guardar = hallar(nodos_mostrados(capa), "Guardar", "push button")
    if guardar is None or cuanto is None or anotar is None:
        fallas.append("no income form or cash count's \"Guardar\" on Plata")
    else:
        pyatspi.Registry.registerEventListener(al_foco, "object:state-changed:focused")
        guardar.queryComponent().grabFocus()
        bombear(0.3)
        del enfocados[:]
        pulsar_tab("Tarvelo")
        esperar(lambda: any(r == "push button" for r, _ in enfocados))
        pyatspi.Registry.deregisterEventListener(al_foco, "object:state-changed:focused")
        if enfocados[-1:] != [("push button", "Borrar")] or any(r == "list" for r, _ in enfocados):
            fallas.append("Tab from \"Guardar\" into the movements: %r" % enfocados)
    recorrido.append("Plata")

    # The first press on a delete button says it is armed.
    borrar = hallar(nodos_mostrados(capa), "Borrar", "push button")
    if borrar is not None:
        borrar.queryAction().doAction(0)
        if oido.esperar(lambda t: t.startswith("¿Borrar? Pulsá otra vez para borrar")) is None:
            fallas.append("arming a delete said nothing: %r" % oido.oidas)

    # Forms that open with text in their field: the field is named before its text is read.
    def abre_con_el_campo_nombrado(que, boton, campo):
        falla = "no \"%s\"" % que if boton is None else \
            foco_antes_que_el_cursor(lambda: boton.queryAction().doAction(0), campo)
        if falla:
            fallas.append("%s: %s" % (que, falla))

    abre_con_el_campo_nombrado("Editar", hallar(nodos_mostrados(capa), "Editar", "push button"), "Nombre")
    ir_a(botones, capa, "Deudas")
    pagina = nodos_mostrados(capa)
    acreedor, monto = hallar(pagina, "¿A quién?", "text"), hallar(pagina, "Cuánto", "text")
    anotar = hallar(pagina, "Anotar deuda", "push button")
    if acreedor is None or monto is None or anotar is None:
        fallas.append("no new-debt form on Deudas")
    else:
        acreedor.queryEditableText().setTextContents("Carlos")
        monto.queryEditableText().setTextContents("15000")
        anotar.queryAction().doAction(0)
        esperar(lambda: hallar(nodos_mostrados(capa), "Pagar", "push button") is not None)
        abre_con_el_campo_nombrado("Pagar", hallar(nodos_mostrados(capa), "Pagar", "push button"), "Cuánto pagaste")
    recorrido.append("Deudas")

    # A screen reader's pace: presses in any order while the tree is read and events arrive.
    azar = random.Random(18)
    actual = recorrido[-1]
    for _ in range(12):
        actual = azar.choice([p for p in PAGINAS if p != actual])
        ir_a(botones, capa, actual)
        for pagina in paginas_mostradas(capa):
            leer_arbol(pagina)
    leer_arbol(programa)

    for f in fallas:
        print(f)
    return 1 if fallas else 0


try:
    sys.exit(main())
except GLib.GError as e:
    print("the program stopped answering:", e.message)
    sys.exit(1)
