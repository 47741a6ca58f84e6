/*
 * Turns dropped addresses into uploads. `soltar` starts `soltarAhora` and does not wait for it;
 * that one sorts the addresses, queues loose files at once and then takes the folders one after
 * another through the recursive `subirCarpeta`. This object or its `alcance` may go away during a
 * wait, so both coroutines look at their guarded pointers before they use members again.
 */
#include "docs_ondrel/pantallas/acciones/soltar_archivos.h"

#include "docs_ondrel/api/error_docs.h"
#include "docs_ondrel/pantallas/acciones/acciones.h"
#include "docs_ondrel/pantallas/acciones/estado_de_nombre.h"
#include "docs_ondrel/pantallas/acciones/registro_acciones.h"
#include "docs_ondrel/pantallas/texto_de_error.h"

#include <QDir>
#include <QFileInfo>

using namespace Qt::StringLiterals;

void SoltarArchivos::setAlcance(AlcanceDocs *alcance)
{
    if (alcance == m_alcance)
        return;
    m_alcance = alcance;
    Q_EMIT cambiado();
}

void SoltarArchivos::setAcciones(Acciones *acciones)
{
    if (acciones == m_acciones)
        return;
    m_acciones = acciones;
    Q_EMIT cambiado();
}

bool SoltarArchivos::aceptable(const QList<QUrl> &direcciones)
{
    // One local address among web links is enough, since `soltarAhora` skips the others.
    return std::any_of(direcciones.cbegin(), direcciones.cend(), [](const QUrl &d) { return d.isLocalFile(); });
}

QString SoltarArchivos::unir(const QString &carpeta, const QString &nombre)
{
    // Both "/a" and "/a/" joined with "b" give "/a/b".
    return carpeta.endsWith(u'/') ? carpeta + nombre : carpeta + u'/' + nombre;
}

void SoltarArchivos::soltar(const QList<QUrl> &direcciones, const QString &carpeta)
{
    soltarAhora(direcciones, carpeta);
}

void SoltarArchivos::fallar(std::exception_ptr fallo)
{
    qCDebug(registroAcciones).noquote() << "Docs: no se pudo:" << Acciones::textoDeFallo(fallo);
    if (m_acciones)
        m_acciones->avisar(textoDeError(fallo));
}

// The parameters are copies because the coroutine goes on after `soltar` has returned, when the
// caller's list and string may be gone.
QCoro::Task<void> SoltarArchivos::soltarAhora(QList<QUrl> direcciones, QString carpeta)
{
    const QPointer<SoltarArchivos> yo(this);
    if (!m_alcance)
        co_return;
    QStringList archivos;
    QStringList carpetas;
    bool dejados = false;
    for (const QUrl &d : direcciones) {
        if (!d.isLocalFile())
            continue;
        const QFileInfo info(d.toLocalFile());
        // `exists` looks at a link's target, so a link to a real file would pass it; links need
        // their own test.
        if (info.isSymLink() || !info.exists())
            continue;
        // Only refused names at the top of the drop set `dejados`; those inside a folder are
        // skipped in `subirCarpeta` without a notice.
        if (!EstadoDeNombre::valido(info.fileName())) {
            dejados = true;
            continue;
        }
        (info.isDir() ? carpetas : archivos).append(info.absoluteFilePath());
    }
    if (!archivos.isEmpty())
        m_alcance->subidas()->agregar(carpeta, archivos);
    bool hechas = false;
    for (const QString &local : carpetas) {
        // A folder that fails does not stop the next one, and a single success is enough for
        // `alCambiar` to be emitted after the loop.
        const bool hecha = co_await subirCarpeta(local, carpeta);
        if (!yo || !m_alcance)
            co_return;
        hechas = hechas || hecha;
    }
    if (hechas && m_acciones)
        Q_EMIT m_acciones->alCambiar();
    if (dejados && m_acciones)
        m_acciones->avisar(EstadoDeNombre::mensaje());
}

QCoro::Task<bool> SoltarArchivos::subirCarpeta(QString local, QString carpeta)
{
    const QPointer<SoltarArchivos> yo(this);
    const QPointer<ClienteDocs> cliente = m_alcance->cliente();
    const QString nombre = QFileInfo(local).fileName();
    QString creada;
    try {
        const Hecho hecho = co_await cliente->carpetaNueva(carpeta, nombre);
        // The path the server reports wins over the one joined here, because everything below is
        // uploaded into `creada`.
        creada = hecho.rutas().isEmpty() ? unir(carpeta, nombre) : hecho.rutas().constFirst();
    } catch (const ErrorDocs &e) {
        // A folder of that name is already there: the tree goes into it.
        if (e.error() != "ya_existe"_L1) {
            if (yo)
                fallar(std::current_exception());
            co_return false;
        }
        creada = unir(carpeta, nombre);
    } catch (...) {
        if (yo)
            fallar(std::current_exception());
        co_return false;
    }
    if (!yo || !m_alcance)
        co_return false;

    // Hidden entries are not listed, as QDir::Hidden is not among the filters.
    const QFileInfoList hijos = QDir(local).entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot
                                                              | QDir::NoSymLinks | QDir::Readable,
                                                          QDir::Name | QDir::DirsLast);
    QStringList archivos;
    QStringList subcarpetas;
    for (const QFileInfo &hijo : hijos) {
        if (!EstadoDeNombre::valido(hijo.fileName()))
            continue;
        (hijo.isDir() ? subcarpetas : archivos).append(hijo.absoluteFilePath());
    }
    if (!archivos.isEmpty())
        m_alcance->subidas()->agregar(creada, archivos);
    for (const QString &sub : subcarpetas) {
        // The result is not used: this folder exists by now, so a subfolder that failed, already
        // told by `fallar`, does not make it count as failed. Passing `creada` carries the depth:
        // "fotos" with "2024" inside, dropped on "/casa", is asked for as "fotos" in "/casa" and
        // then "2024" in the new folder.
        co_await subirCarpeta(sub, creada);
        if (!yo || !m_alcance)
            co_return true;
    }
    co_return true;
}
