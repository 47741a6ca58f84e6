// The recent files as found in the preferences store, whatever wrote them: reading gives a list or
// ErrorDeForma (the screen then shows none), and noting or moving a recent file over any stored
// text never fails, since it follows a change the server already made.

#include "comun.h"

#include "docs_ondrel/api/error_de_forma.h"
#include "docs_ondrel/servicios/preferencias.h"

#include <QSettings>
#include <QTemporaryDir>

namespace {

struct Banco
{
    QTemporaryDir carpeta;
    QSettings *almacen = nullptr;
    std::unique_ptr<Preferencias> preferencias;

    Banco()
    {
        auto propio = std::make_unique<QSettings>(carpeta.filePath(QStringLiteral("p.ini")), QSettings::IniFormat);
        almacen = propio.get();
        preferencias = std::make_unique<Preferencias>(std::move(propio));
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *datos, size_t tamano)
{
    static Banco banco;
    const QString cuenta = QStringLiteral("c1");
    const QString guardado = QString::fromUtf8(bytesDe(datos, tamano));
    banco.almacen->setValue(QStringLiteral("docs.recientes.c1"), guardado);
    try {
        const QList<Entrada> leidas = banco.preferencias->recientes(cuenta);
        Q_UNUSED(leidas);
    } catch (const ErrorDeForma &) {
    }

    const Entrada nueva(QStringLiteral("a.txt"), QStringLiteral("/espacio/a.txt"), false, 3, QDateTime(), {});
    banco.preferencias->anotarReciente(cuenta, nueva);
    const QList<Entrada> despues = banco.preferencias->recientes(cuenta);
    EXIGIR(!despues.isEmpty() && despues.constFirst() == nueva);
    EXIGIR(despues.size() <= Preferencias::maximoDeRecientes);

    banco.almacen->setValue(QStringLiteral("docs.recientes.c1"), guardado);
    banco.preferencias->cambiarRecientes(cuenta, {{QStringLiteral("/espacio/a.txt"), std::nullopt}});
    banco.preferencias->recientes(cuenta);
    return 0;
}
