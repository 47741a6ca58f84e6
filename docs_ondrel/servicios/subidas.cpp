#include "subidas.h"

#include "docs_ondrel/api/cliente_docs.h"
#include "docs_ondrel/api/error_docs.h"
#include "docs_ondrel/servicios/registro_servicios.h"
#include "red/error_nas.h"

#include <QFile>
#include <QFileInfo>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

QString textoDeFalla(const std::exception_ptr &falla)
{
    try {
        std::rethrow_exception(falla);
    } catch (const ErrorDocs &e) {
        return e.texto();
    } catch (const ErrorNas &e) {
        return e.texto();
    } catch (const std::exception &e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
        return u"falla desconocida"_s;
    }
}

QByteArray leerTramo(QFile &archivo, qint64 desde, qint64 largo)
{
    if (!archivo.seek(desde))
        throw std::runtime_error(("no se pudo leer: " + archivo.errorString()).toStdString());
    QByteArray bytes = archivo.read(largo);
    if (bytes.size() != largo)
        throw std::runtime_error(("no se pudo leer: " + archivo.errorString()).toStdString());
    return bytes;
}

} // namespace

Subidas::Subidas(ClienteDocs *cliente, QObject *parent)
    : QObject(parent)
    , m_cliente(cliente)
{
}

void Subidas::agregar(const QString &carpeta, const QStringList &archivos)
{
    for (const QString &archivo : archivos)
        m_cola.append(Subida(Subida::idNuevo(), archivo, carpeta, QFileInfo(archivo).size()));
    avisar();
    seguir();
}

void Subidas::reintentar()
{
    for (Subida &s : m_cola) {
        if (s.estado() == Subida::fallo)
            s = s.conEstado(Subida::esperando);
    }
    avisar();
    seguir();
}

void Subidas::limpiar()
{
    m_cola.removeIf([](const Subida &s) { return s.estado() == Subida::lista; });
    avisar();
}

void Subidas::cerrar()
{
    m_cerrada = true;
}

QCoro::Task<void> Subidas::seguir()
{
    if (m_trabajando)
        co_return;
    m_trabajando = true;
    QPointer<Subidas> yo(this);
    while (true) {
        const auto siguiente = std::find_if(m_cola.cbegin(), m_cola.cend(), [](const Subida &s) {
            return s.estado() == Subida::esperando;
        });
        if (siguiente == m_cola.cend())
            break;
        co_await subir(siguiente->id());
        if (!yo)
            co_return;
    }
    m_trabajando = false;
    avisar();
}

QCoro::Task<void> Subidas::subir(QString id)
{
    QPointer<Subidas> yo(this);
    QPointer<ClienteDocs> cliente = m_cliente;
    Subida subida = m_cola.at(indice(id)).conEstado(Subida::subiendo);
    reemplazar(subida);
    avisar();

    std::exception_ptr falla;
    try {
        if (!cliente)
            throw std::runtime_error("la sesión terminó");
        QFile archivo(subida.archivo());
        if (!archivo.open(QIODevice::ReadOnly))
            throw std::runtime_error(("no se pudo abrir: " + archivo.errorString()).toStdString());
        if (archivo.size() != subida.total()) {
            // A file that changed before any byte left is sent as it is now; one that changed
            // half-way cannot be resumed.
            if (subida.recibido() != 0)
                throw std::runtime_error("el archivo cambió mientras se subía");
            subida = subida.conTotal(archivo.size());
            reemplazar(subida);
        }

        qint64 recibido = co_await cliente->recibido(subida.carpeta(), subida.nombre(), subida.total(), id);
        if (!yo || !cliente)
            co_return;
        std::optional<QString> ruta;
        int desfases = 0;
        while (!ruta) {
            if (recibido < 0 || recibido > subida.total())
                throw ErrorDocs(u"desfasado"_s);
            const qint64 fin = qMin(recibido + tramo, subida.total());
            QByteArray bytes = leerTramo(archivo, recibido, fin - recibido);
            const AvanceDeSubida avance = co_await cliente->subirTramo(
                subida.carpeta(), subida.nombre(), recibido, subida.total(), id, std::move(bytes));
            if (!yo || !cliente)
                co_return;
            // An answer that leaves the count off the chunk's end, or an empty chunk that does
            // not complete the upload, is a mismatch; too many end the attempt.
            if (!avance.ruta && (avance.recibido != fin || fin == recibido)) {
                if (++desfases > desfasesTolerados)
                    throw ErrorDocs(u"desfasado"_s);
            }
            recibido = avance.recibido;
            ruta = avance.ruta;
            subida = m_cola.at(indice(id)).conAvance(recibido, ruta);
            reemplazar(subida);
            avisar();
        }
        reemplazar(subida.conEstado(Subida::lista));
        if (!m_cerrada)
            Q_EMIT llegada(subida.carpeta());
    } catch (...) {
        falla = std::current_exception();
    }
    if (!yo)
        co_return;
    if (falla) {
        qCDebug(registroServicios).noquote()
            << u"Docs: no subió"_s << subida.nombre() + u':' << textoDeFalla(falla);
        reemplazar(m_cola.at(indice(id)).conEstado(Subida::fallo));
    }
    avisar();
}

qsizetype Subidas::indice(const QString &id) const
{
    for (qsizetype i = 0; i < m_cola.size(); ++i) {
        if (m_cola[i].id() == id)
            return i;
    }
    return -1;
}

void Subidas::reemplazar(const Subida &subida)
{
    const qsizetype i = indice(subida.id());
    if (i >= 0)
        m_cola[i] = subida;
}

void Subidas::avisar()
{
    if (!m_cerrada)
        Q_EMIT cambiado();
}
