// The real secure storage: QtKeychain against a running Secret Service.
#include "prueba_almacen_real.h"

#include "entrada/almacen_plataforma.h"
#include "entrada/error_almacen.h"
#include "secreto_real.h"

#include <QTest>

void PruebaAlmacenReal::init()
{
    // Qt Test runs this before each test function, and a skip here skips that function, so neither
    // test touches storage that is not there.
    if (!secretoRealDisponible())
        QSKIP("no Secret Service on the session bus (run inside dbus-run-session with gnome-keyring)");
}

void PruebaAlmacenReal::escribeLeeYBorra()
{
    AlmacenPlataforma almacen(servicioDePrueba());
    const QString clave = QStringLiteral("docs.prueba.ida_y_vuelta");
    // The storage outlives the process, so an entry left by an interrupted run goes first;
    // otherwise the next read could find it.
    QCoro::waitFor(almacen.borrar(clave));
    QCOMPARE(QCoro::waitFor(almacen.leer(clave)), std::nullopt);

    // Non-ASCII text, quotes and braces must come back unchanged.
    QCoro::waitFor(almacen.escribir(clave, QStringLiteral("uno ñ {\"a\": 1}")));
    QCOMPARE(QCoro::waitFor(almacen.leer(clave)), std::optional<QString>(QStringLiteral("uno ñ {\"a\": 1}")));

    // A second write under the same key replaces the first value.
    QCoro::waitFor(almacen.escribir(clave, QStringLiteral("dos")));
    QCOMPARE(QCoro::waitFor(almacen.leer(clave)), std::optional<QString>(QStringLiteral("dos")));

    QCoro::waitFor(almacen.borrar(clave));
    QCOMPARE(QCoro::waitFor(almacen.leer(clave)), std::nullopt);
    // Deleting what is not there is not a failure.
    QCoro::waitFor(almacen.borrar(clave));
}

void PruebaAlmacenReal::servicioSeparaLasClaves()
{
    AlmacenPlataforma uno(servicioDePrueba());
    AlmacenPlataforma otro(servicioDePrueba() + QStringLiteral(" otro"));
    const QString clave = QStringLiteral("docs.prueba.separada");
    QCoro::waitFor(uno.escribir(clave, QStringLiteral("de uno")));
    // Both stores use the same key and only the service name differs, so a hit here would mean the
    // name is ignored.
    QCOMPARE(QCoro::waitFor(otro.leer(clave)), std::nullopt);
    QCoro::waitFor(uno.borrar(clave));
}
