/*
 * Loads the household folders into rows and adds a NAS folder to them. Both recargar and enviar
 * fill m_carpetas, and cambio tells the screen to read the rows and the footnote again. Adding
 * takes two requests in a row, first the addition and then a fresh list, and either one failing
 * ends in a single error message.
 */
#include "docs_ondrel/pantallas/ajustes/lista_de_carpetas_de_la_casa.h"

#include "docs_ondrel/pantallas/ajustes/reglas_de_carpetas.h"
#include "docs_ondrel/pantallas/ajustes/registros_en_qml.h"
#include "docs_ondrel/pantallas/texto_de_error_de_casa.h"

#include <algorithm>

using namespace Qt::StringLiterals;

void ListaDeCarpetasDeLaCasa::ponerAlcance(AlcanceDocs *alcance)
{
    if (m_alcance == alcance)
        return;
    m_alcance = alcance;
    Q_EMIT alcanceChanged();
}

QVariantList ListaDeCarpetasDeLaCasa::filas() const
{
    QVariantList filas;
    for (const CarpetaDeLaCasa &c : m_carpetas.lista()) {
        filas.append(QVariantMap{
            {u"carpeta"_s, RegistrosEnQml::carpeta(c)},
            {u"nombre"_s, c.nombre()},
            {u"resumen"_s, ReglasDeCarpetas::resumen(c.esta(), c.paraTodos(), int(c.personas().size()))},
            {u"esta"_s, c.esta()},
        });
    }
    return filas;
}

QString ListaDeCarpetasDeLaCasa::pie() const
{
    const QString pie = tr("Add NAS folders so the people you choose can see them. Nothing moves on the NAS.");
    return m_carpetas.lista().isEmpty() ? tr("There are no household folders yet.") + u' ' + pie : pie;
}

void ListaDeCarpetasDeLaCasa::recargar()
{
    if (!m_alcance)
        return;
    m_carpetas.pedir(this, m_alcance->casa(), &ClienteCasa::carpetas, [this] { Q_EMIT cambio(); });
    // Sent at once as well as on the answer, so the screen reads the loading state without waiting
    // for the server.
    Q_EMIT cambio();
}

void ListaDeCarpetasDeLaCasa::agregar(const QVariantMap &carpetaDelNas)
{
    if (!m_alcance)
        return;
    const CarpetaDelNas elegida = RegistrosEnQml::carpetaDelNas(carpetaDelNas);
    enviar(m_alcance->casa(), elegida.ruta(), elegida.nombre());
}

// The arguments are taken by value because the coroutine outlives the call to agregar, whose local
// elegida is gone by the time the server answers.
QCoro::Task<> ListaDeCarpetasDeLaCasa::enviar(ClienteCasa casa, QString ruta, QString nombre)
{
    QPointer<ListaDeCarpetasDeLaCasa> yo(this);
    std::exception_ptr fallo;
    try {
        const qint64 id = co_await casa.agregarCarpeta(ruta);
        // Each await is a point where the screen may be destroyed, so the guard is tested again
        // after both.
        if (!yo)
            co_return;
        // Sent before the list is asked for: the folder is already added by now, and that holds
        // even if the second request fails.
        Q_EMIT lugaresCambiados();
        const QList<CarpetaDeLaCasa> carpetas = co_await casa.carpetas();
        if (!yo)
            co_return;
        // This answer is the list: an earlier reload still on its way is dropped. The folder is
        // said to be added once the list shows it; a list that could not be had says so instead.
        m_carpetas.poner(carpetas);
        Q_EMIT cambio();
        Q_EMIT aviso(tr("Folder “%1” added").arg(nombre));
        const auto nueva = std::find_if(carpetas.cbegin(), carpetas.cend(),
                                        [id](const CarpetaDeLaCasa &c) { return c.id() == id; });
        // The new folder is found by the id the server gave it. If the fresh list doesn't hold
        // that id, the message is still shown but nothing is opened.
        if (nueva != carpetas.cend())
            Q_EMIT abrir(RegistrosEnQml::carpeta(*nueva));
    } catch (...) {
        fallo = std::current_exception();
    }
    if (yo && fallo)
        Q_EMIT aviso(textoDeErrorDeCasa(fallo));
}
